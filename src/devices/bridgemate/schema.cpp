/*
 * Describes the tables of the terminals' database and uses that one description both to create an
 * empty template and to test whether a file has the tables it needs. Columns that a file may lack
 * are added separately, by trying to read each one and altering the table when that fails. The
 * names of the hand columns are put together from seat and strain, so that whoever fills them uses
 * the same names as the definition.
 */
#include "devices/bridgemate/schema.h"

#include "core/data_folder.h"
#include "devices/bridgemate/database.h"
#include "platform/file.h"

#include <QFile>
#include <QOperatingSystemVersion>

namespace kovelmar::bridgemate {
namespace {

// Both lists are indexed by the value of the enumeration, so their order has to match that of Seat
// and Strain.
constexpr std::array seat_names{"North", "East", "South", "West"};
constexpr std::array strain_names{"Spades", "Hearts", "Diamonds", "Clubs", "Notrump"};

struct TableDefinition {
    QString name;
    QStringList columns;
};

QStringList typed(const QString& type, QStringList names)
{
    // The list is a copy and is changed in place: "Section" as SMALLINT becomes "[Section]
    // SMALLINT". The brackets are needed for names such as Table, Group and NS/EW, which SQL would
    // otherwise misread.
    for (QString& name : names)
        name = QString("[%1] %2").arg(name, type);
    return names;
}

QStringList numbers(const QStringList& names)
{
    return typed("SMALLINT", names);
}

QStringList texts(int width, const QStringList& names)
{
    return typed(QString("VARCHAR(%1)").arg(width), names);
}

QStringList flags(const QStringList& names)
{
    return typed("BIT", names);
}

QStringList moments(const QStringList& names)
{
    return typed("DATETIME", names);
}

std::vector<TableDefinition> table_definitions(const QString& counter)
{
    // Four seats with four suits give 16 holdings. The evaluations add notrump and the points,
    // which makes 4 x 5 + 4 = 24 columns.
    QStringList holdings;
    QStringList evaluations;
    for (const Seat seat : all_seats) {
        for (const Strain suit : all_suits)
            holdings << column_of(seat, suit);
    }
    for (const Seat seat : all_seats) {
        for (const Strain suit : all_suits)
            evaluations << column_of(seat, suit);
        evaluations << column_of(seat, Strain::no_trump);
    }
    for (const Seat seat : all_seats)
        evaluations << points_column_of(seat);

    // The type of the counter comes from the database because it depends on the driver.
    // ReceivedData needs it for its ID, by which results are read in order and marked. PlayerNames
    // has no PartnerID here and HandRecord no Processed: `add_missing_columns` supplies both, and
    // must have run before players are listed.
    return {
        {"Clients", typed("INTEGER", {"ID"}) + texts(255, {"Computer"})},
        {"Settings", numbers({"Section"})},
        {"Session", numbers({"ID"}) + texts(40, {"Name"}) + moments({"Date", "Time"}) + texts(80, {"GUID"}) +
                        numbers({"Status"}) + flags({"ShowInApp"})},
        {"Section", numbers({"ID"}) + texts(2, {"Letter"}) +
                        numbers({"Tables", "MissingPair", "EWMoveBeforePlay", "Session", "ScoringType", "Winners"})},
        {"Tables", numbers({"Section", "Table", "ComputerID", "Status", "LogOnOff", "UpdateFromRound", "CurrentRound",
                            "CurrentBoard", "Group"})},
        {"RoundData", numbers({"Section", "Table", "Round", "NSPair", "EWPair", "LowBoard", "HighBoard"}) +
                          texts(255, {"CustomBoards"})},
        {"ReceivedData",
         typed(counter, {"ID"}) + numbers({"Section", "Table", "Round", "Board", "PairNS", "PairEW", "Declarer"}) +
             texts(2, {"NS/EW"}) + texts(10, {"Contract", "Result", "LeadCard"}) + texts(255, {"Remarks"}) +
             moments({"DateLog", "TimeLog"}) +
             flags({"Processed", "Processed1", "Processed2", "Processed3", "Processed4", "Erased", "ExternalUpdate"}) +
             numbers({"SuspiciousContract"})},
        {"PlayerNumbers", numbers({"Section", "Table"}) + texts(2, {"Direction"}) + texts(16, {"Number"}) +
                              texts(name_width, {"Name"}) + flags({"Updated", "Processed"}) + moments({"TimeLog"}) +
                              numbers({"Round"})},
        {"PlayerNames", typed("INTEGER", {"ID"}) + texts(name_width, {"Name", "strID"})},
        {"HandRecord", numbers({"Section", "Board"}) + texts(13, holdings)},
        {"HandEvaluation", numbers({"Section", "Board"}) + numbers(evaluations)},
    };
}

void add_column(Database& database, const QString& table, const QString& column, const QString& type,
                const QString& blank)
{
    // The condition matches no row, so this tests for the column alone without fetching data. If
    // it can be read, nothing is changed.
    if (database.select(QString("SELECT [%1] FROM [%2] WHERE 1 = 0").arg(column, table)))
        return;
    // SQLite demands a default here, and the Access driver takes none.
    const QString add = QString("ALTER TABLE [%1] ADD COLUMN [%2] %3 NOT NULL").arg(table, column, type);
    // The update fills the rows that were there before, which the form without a default leaves
    // without the blank value. The blank is SQL text, so an empty string has to be passed with its
    // quotes.
    if (database.execute(add + " DEFAULT " + blank) || database.execute(add))
        database.execute(QString("UPDATE [%1] SET [%2] = %3").arg(table, column, blank));
}

} // namespace

QString template_path(const DataFolder& data)
{
    // The file is looked up without regard to case, so a differently written name is found on file
    // systems that tell cases apart.
    return platform::path_ignoring_case(data.dbs() + "default.bws");
}

QString database_path(const DataFolder& data, int db_id)
{
    return platform::path_ignoring_case(data.dbs() + QString("bm_%1.bws").arg(db_id));
}

bool create_template(const QString& file)
{
    Database database;
    if (!database.create(file))
        return false;
    const auto create_table = [&](const TableDefinition& table) {
        return database.execute(QString("CREATE TABLE [%1] (%2)").arg(table.name, table.columns.join(", ")));
    };
    // The counter type is asked for only after the file has been created, and the first table that
    // fails ends the work.
    const bool complete = std::ranges::all_of(table_definitions(database.counter_type()), create_table);
    // Windows does not delete an open file, so closing comes before removing. An unfinished file
    // must go, since `provide_template` asks only whether one exists and would keep it.
    database.close();
    if (!complete)
        QFile::remove(file);
    return complete;
}

bool has_every_table(const QString& file)
{
    Database database;
    const auto found = [&](const TableDefinition& table) {
        // Settings may be missing without harm to the answer. The test covers tables, not their
        // columns.
        return table.name == "Settings" || database.select(QString("SELECT * FROM [%1] WHERE 1 = 0").arg(table.name));
    };
    // Opening has to come first, as both the counter type and the queries need the open database.
    return database.open(file) && std::ranges::all_of(table_definitions(database.counter_type()), found);
}

void provide_template(const DataFolder& data)
{
    const QString file = template_path(data);
    // An existing template is never replaced, and on other systems none is created here.
    if (QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows && !QFile::exists(file))
        create_template(file);
}

void add_missing_columns(Database& database)
{
    // Columns that exist are skipped, so this can run on any database and more than once.
    add_column(database, "PlayerNumbers", "Name", QString("VARCHAR(%1)").arg(name_width), "''");
    add_column(database, "PlayerNumbers", "Updated", "BIT", "0");
    add_column(database, "PlayerNames", "PartnerID", "INTEGER", "0");
    add_column(database, "HandRecord", "Processed", "BIT", "0");
}

QString column_of(Seat seat, Strain strain)
{
    // North and spades give "NorthSpades". A value outside the lists throws instead of yielding a
    // wrong name.
    return QString(seat_names.at(std::size_t(seat))) + strain_names.at(std::size_t(strain));
}

QString points_column_of(Seat seat)
{
    // The conversion to QString is what allows the joining, as two plain character arrays cannot
    // be added.
    return QString(seat_names.at(std::size_t(seat))) + "Hcp";
}

} // namespace kovelmar::bridgemate
