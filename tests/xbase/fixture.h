/*
 * Supplies the table tests with a sample row type and a fixture that keeps its table in a
 * temporary folder. The layout ties the members of the row to the fields and tags on disk,
 * filled() writes a table from it, and error_of() turns a thrown error into a number that tests
 * can compare or pass on as an exit code.
 */
#pragma once

#include "support/sandbox.h"
#include "xbase/error.h"
#include "xbase/files.h"
#include "xbase/table.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace kovelmar::test {

/// A row with a field of every type.
struct Specimen : xbase::Row {
    int id = 0;
    QString name;
    double share = 0;
    // Not zero, so a default filled in for a missing field can be told from a blank one.
    int level = 7;
    bool done = false;
    QDate day;
    QDateTime stamp;
    QString note;

    // Includes the base class, so equal rows must also have the same record number.
    bool operator==(const Specimen&) const = default;

    static const xbase::Layout<Specimen>& layout()
    {
        using namespace xbase;
        // Built once, on the first call. STR(level,10) pads the number with blanks on the left so
        // that text order follows number order: without it, "12" would sort before "7".
        static const Layout<Specimen> layout{{integer("id", &Specimen::id), character("name", &Specimen::name, 12),
                                              numeric("share", &Specimen::share, 6, 2),
                                              numeric("level", &Specimen::level, 3), logical("done", &Specimen::done),
                                              date("day", &Specimen::day), datetime("stamp", &Specimen::stamp),
                                              memo("note", &Specimen::note)},
                                             {Tag{"id", "id"}, Tag{"lev_name", "STR(level,10)+name"}}};
        return layout;
    }
};

using Specimens = xbase::Table<Specimen>;

class TableTest : public testing::Test {
protected:
    /// A table with the ids 1 to `count`.
    Specimens filled(int count, const xbase::Schema& schema = Specimen::layout().schema())
    {
        // The first three rows get a memo, so large tables do not need a memo text per row.
        std::vector<Specimen> rows;
        for (int id = 1; id <= count; ++id)
            rows.push_back({.id = id, .name = QString("N%1").arg(id), .note = id <= 3 ? "Notiz" : ""});
        // The schema may lack fields of the row or define them narrower, which tests use to get
        // tables that need an upgrade.
        Specimens table(xbase::TableFile::create(path, schema));
        table.append_all(rows);
        table.sync();
        return table;
    }

    static std::vector<int> ids(const Specimens& table)
    {
        std::vector<int> found;
        for (const Specimen& row : table.rows())
            found.push_back(row.id);
        return found;
    }

    /// The number of the error that `action` throws; 0 for none.
    static int error_of(const std::function<void()>& action)
    {
        // Exceptions of other types pass through and fail the test.
        try {
            action();
            return 0;
        } catch (const xbase::Error& error) {
            return error.number();
        }
    }

    // Must stay above `path`, which is initialized from it. The folder and its files are removed
    // with the fixture.
    QTemporaryDir folder;
    const QString path = folder.filePath("specimen.dbf");
};

} // namespace kovelmar::test
