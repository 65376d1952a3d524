// fuzz --seeds=FOLDER                  makes a corpus folder for each target, with its seed
// fuzz --target=NAME [libFuzzer's own] runs one target

#include "fuzz/target.h"
#include "platform/file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace kovelmar::fuzz {
namespace {

/// libFuzzer hands its callback nothing but the bytes.
Target chosen;

std::vector<Target> all_targets()
{
    std::vector<Target> targets = table_targets();
    std::ranges::copy(text_targets(), std::back_inserter(targets));
    return targets;
}

void write_seeds(const QDir& folder)
{
    for (const Target& target : all_targets()) {
        folder.mkpath(target.name);
        platform::write_file_atomically(folder.filePath(target.name) + "/seed", target.seed());
        if (target.other_seed)
            platform::write_file_atomically(folder.filePath(target.name) + "/other_seed", target.other_seed());
    }
}

void choose_target(const QString& argument)
{
    const QString value = argument.section('=', 1);
    if (argument.startsWith("--seeds=")) {
        write_seeds(value);
        std::exit(EXIT_SUCCESS);
    }
    for (const Target& target : all_targets()) {
        if (argument.startsWith("--target=") && value == target.name) {
            chosen = target;
            return;
        }
    }
    std::fputs("The first argument is --seeds=FOLDER or --target=NAME.\n", stderr);
    std::exit(EXIT_FAILURE);
}

} // namespace

QString scratch_path(const QString& name)
{
    static const QTemporaryDir folder;
    return folder.filePath(name);
}

QString scratch_file(const QString& name, const QByteArray& content)
{
    // Nobody else reads the scratch folder, so a plain write does: a safe one took a tenth of each table input.
    const QString path = scratch_path(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        qFatal("Cannot write %s", qPrintable(path));
    return path;
}

} // namespace kovelmar::fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    kovelmar::fuzz::choose_target(*argc > 1 ? (*argv)[1] : "");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kovelmar::fuzz::chosen.read(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
