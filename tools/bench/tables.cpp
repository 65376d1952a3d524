/*
 * Holds two ways of getting a table's rows against the plain reading of its file. One opens the
 * table afresh in each run. The other keeps a table open and asks for its rows after a second
 * table object on the same file has changed one of them.
 */
#include "bench/bench.h"
#include "xbase/table.h"

#include <QTemporaryDir>

namespace kovelmar::bench {
namespace {

struct Line : xbase::Row {
    int board = 0;
    QString name;
    double points = 0;

    static const xbase::Layout<Line>& layout()
    {
        using namespace xbase;
        static const Layout<Line> layout{{numeric("board", &Line::board, 5), character("name", &Line::name, 40),
                                          numeric("points", &Line::points, 12, 7)}};
        return layout;
    }
};

/// A table of 40,000 rows, and the bare reading of its file to hold against.
struct LargeTable {
    // Runs after all members are initialised, so the table already has its file. `read` keeps
    // `this`, so the object must stay where it was built.
    LargeTable() { table.append_all(std::vector<Line>(40'000, {.board = 7, .name = "Müller, Eva", .points = 1.5})); }

    QTemporaryDir folder;
    xbase::Table<Line> table = xbase::Table<Line>::create(folder.filePath("large.dbf"));
    Job read{[this] { platform::read_file(table.path()); }};
};

double open_over_read()
{
    const LargeTable large;
    // `rows()` belongs to the work, so the decoding is counted even if opening alone would put it
    // off.
    return ratio({[&] { xbase::Table<Line>::open(large.table.path()).rows(); }}, large.read);
}

double refresh_over_read()
{
    const LargeTable large;
    auto peer = xbase::Table<Line>::open(large.table.path());
    // Reads all rows once beforehand, so that the measured calls meet a table already in use.
    large.table.rows();
    return ratio({.work = [&] { large.table.rows(); },
                  .prepare = [&] { peer.change(20'000, [](Line& line) { ++line.board; }); }},
                 large.read);
}

const Figure open_figure("table_open_over_read", open_over_read);
const Figure refresh_figure("table_refresh_over_read", refresh_over_read);

} // namespace
} // namespace kovelmar::bench
