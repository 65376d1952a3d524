/*
 * Finds and loads the pair of text files that make up a layout. find_layout goes through the
 * folders, lets load_layout read each copy that exists, and keeps the newest one that loads.
 * load_layout turns file errors and a wrong format into a Failure with a message.
 */
#include "print/layout.h"

#include "core/encoders.h"
#include "platform/file.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace kovelmar::print {
namespace {

constexpr char format_mark[] = "{{! Kovelmar";

QString read_text(const QString& path)
{
    // Without carriage returns, later code can split at line feeds alone.
    return decode_text(platform::read_file(path)).remove('\r');
}

// Editing either of the two files makes the whole copy newer.
QDateTime last_change(const Layout& layout)
{
    return std::max(QFileInfo(layout.path).lastModified(), QFileInfo(layout.frt_path()).lastModified());
}

} // namespace

QString Layout::frt_path() const
{
    const QFileInfo file(path);
    // Only the last suffix is replaced: a.b.frx gives a.b.frt.
    return platform::path_ignoring_case(file.dir().filePath(file.completeBaseName() + ".frt"));
}

bool is_our_format(const QString& frx)
{
    return frx.startsWith(format_mark, Qt::CaseInsensitive);
}

std::variant<Layout, Failure> load_layout(const QString& path)
{
    try {
        Layout layout{.path = platform::path_ignoring_case(path)};
        layout.frx = read_text(layout.path);
        // The mark is checked before the .frt is read, so a foreign .frx is reported as such even
        // if it has no companion.
        if (!is_our_format(layout.frx))
            return Failure{"Ungültiges Formular: " + QDir::toNativeSeparators(layout.path)};
        layout.frt = read_text(layout.frt_path());
        return layout;
    } catch (const platform::FileError& error) {
        return Failure{"Das Formular " + QDir::toNativeSeparators(error.path()) + " kann nicht gelesen werden."};
    }
}

std::variant<Layout, Failure> find_layout(const QString& name, const QStringList& folders)
{
    std::optional<Layout> newest;
    // A copy that fails to load replaces this message, and the last such failure wins. It is
    // returned only if no copy could be loaded.
    Failure failure{"Das Formular " + name + ".frx fehlt."};
    for (const QString& folder : folders) {
        const QString path = platform::path_ignoring_case(QDir(folder).filePath(name + ".frx"));
        if (!QFileInfo::exists(path))
            continue;
        const auto loaded = load_layout(path);
        const auto* layout = std::get_if<Layout>(&loaded);
        if (!layout)
            failure = std::get<Failure>(loaded);
        else if (!newest || last_change(*layout) > last_change(*newest))
            newest = *layout;
    }
    if (newest)
        return *newest;
    return failure;
}

} // namespace kovelmar::print
