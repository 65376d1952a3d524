#pragma once

#include <QString>

#include <functional>

namespace kovelmar::bench {

/// Enters a figure in the program's list. Define one at namespace scope beside the function that measures it.
struct Figure {
    Figure(const char* name, double (*measure)());
};

/// One side of a comparison. Only `work` is timed; `prepare` runs before each repetition.
struct Job {
    std::function<void()> work;
    std::function<void()> prepare = [] {};
};

/// The median time of `job` over that of `floor`. The two take turns, so that a busy machine slows both alike.
double ratio(const Job& job, const Job& floor, int runs = 9);

/// The fastest time of `job` over the fastest of `floor`, for work whose own time varies by a third from run to run
/// even on an idle machine: what is left after the fastest runs is the cost of the work, not of the noise.
double fastest_ratio(const Job& job, const Job& floor, int runs);

} // namespace kovelmar::bench
