// Prints `name value` for every figure, or for those named on the command line.

#include "bench/bench.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

namespace kovelmar::bench {
namespace {

// `Figure` objects in other files register themselves before `main`, in no fixed order between
// files. A static within the function exists from its first use, whichever comes first.
std::map<QString, double (*)()>& figures()
{
    static std::map<QString, double (*)()> list;
    return list;
}

// Preparation stays outside the measured time.
double seconds(const Job& job)
{
    job.prepare();
    const auto start = std::chrono::steady_clock::now();
    job.work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy to sort, and needs at least one value. Of five values it returns the third; of
// four, also the third, without averaging.
double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

} // namespace

Figure::Figure(const char* name, double (*measure)())
{
    figures()[name] = measure;
}

/// The times of `job` and `floor`, which take turns.
std::pair<std::vector<double>, std::vector<double>> times(const Job& job, const Job& floor, int runs)
{
    std::vector<double> job_times;
    std::vector<double> floor_times;
    // Job and floor alternate, so a slow spell of the machine tends to fall on both rather than on
    // one side of the ratio.
    for (int run = 0; run < runs; ++run) {
        job_times.push_back(seconds(job));
        floor_times.push_back(seconds(floor));
    }
    return {job_times, floor_times};
}

double ratio(const Job& job, const Job& floor, int runs)
{
    const auto [job_times, floor_times] = times(job, floor, runs);
    return median(job_times) / median(floor_times);
}

// Uses the best run of each side, where `ratio` uses the middle one: a single disturbed run cannot
// raise it.
double fastest_ratio(const Job& job, const Job& floor, int runs)
{
    const auto [job_times, floor_times] = times(job, floor, runs);
    return std::ranges::min(job_times) / std::ranges::min(floor_times);
}

} // namespace kovelmar::bench

int main(int argc, char** argv)
{
    const QTemporaryDir home;
    // Set before the application and any figure start, so that both find the temporary folder,
    // which lasts until `main` returns.
    for (const char* variable : {"HOME", "PUBLIC", "XDG_RUNTIME_DIR"})
        qputenv(variable, QFile::encodeName(home.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);

    const auto& figures = kovelmar::bench::figures();
    const QStringList wanted = QApplication::arguments().mid(1);
    // All names are checked first, so a mistyped one ends the program before anything is measured.
    for (const QString& name : wanted) {
        if (!figures.contains(name)) {
            std::fprintf(stderr, "There is no figure named %s.\n", qPrintable(name));
            return 2;
        }
    }
    // Figures run in the order of the map, by name, whatever the order on the command line; a name
    // given twice runs once.
    for (const auto& [name, measure] : figures) {
        if (wanted.isEmpty() || wanted.contains(name)) {
            std::printf("%s %.2f\n", qPrintable(name), measure());
            // Shows each figure at once, and keeps it if a later one ends the program.
            std::fflush(stdout);
        }
    }
}
