#include "bench/bench.h"
#include "bench/club_history.h"
#include "scratch/scratch_club.h"

#include <QDir>
#include <QProcess>

#include <filesystem>

namespace kovelmar::bench {
namespace {

/// A data folder with ten years of play and a group of 60 tables, which no process holds open.
class Installation {
public:
    Installation()
    {
        tools::ScratchClub scratch;
        add_ten_years(scratch.club());
        add_played_group(scratch.club(), 60);
        scratch.data().sync();
        std::filesystem::copy(scratch.data().datapath().toStdString(), folder_.filePath("Kovelmar").toStdString(),
                              std::filesystem::copy_options::recursive);
    }

    /// Runs a probe to its end, and returns the resident pages that it reports.
    double run(const QString& probe, const QStringList& arguments = {}) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PUBLIC", folder_.path());
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QDir(platform::program_folder()).filePath(probe), arguments);
        if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            throw Failure(probe + " has failed: " + process.readAllStandardError());
        return process.readAllStandardOutput().trimmed().toDouble();
    }

private:
    QTemporaryDir folder_;
};

double start_vs_empty()
{
    const Installation club;
    return ratio({[&] { club.run("probe_kovelmar"); }}, {[&] { club.run("probe_label"); }});
}

double memory_vs_empty()
{
    const Installation club;
    return club.run("probe_kovelmar", {"play"}) / club.run("probe_label");
}

const Figure start("start_vs_empty", start_vs_empty);
const Figure memory("memory_vs_empty", memory_vs_empty);

} // namespace
} // namespace kovelmar::bench
