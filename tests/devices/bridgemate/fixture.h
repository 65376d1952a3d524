/*
 * Gives the tests in this directory a Bridgemate club with a started tournament, and keeps two
 * ends on one database file: the link writes the group into it, and the terminals play the devices
 * at the tables. A test calls begin() before anything else, since group(), file() and line() go
 * through the tournament that create() makes. load() must fill the database through the link
 * before the terminals open the same file.
 */
#pragma once

#include "bmpro/terminals.h"
#include "devices/bridgemate/link.h"
#include "devices/bridgemate/schema.h"
#include "devices/bridgemate/section_setup.h"
#include "support/matchers.h"
#include "support/pairs_event.h"
#include "support/test_club.h"

#include <gmock/gmock.h>

namespace kovelmar::test {

using namespace bridgemate;
using testing::ElementsAre;
using testing::IsEmpty;

inline const QString whole_deal = "AKDB.AKD.AKD.AKD;T987.BT9.BT9.BT9;6543.876.876.876;2.5432.5432.5432";

/// A running group whose database is filled, and terminals that are worked without a control program.
class BridgemateTest : public testing::Test, public TestClub {
protected:
    BridgemateTest()
    {
        club().change_basics([](BasicsRow& basics) { basics.bridgemate = true; });
    }

    Group& group() { return tournament->first_group(); }
    QString file() { return database_path(data(), group().session().db_id()); }

    void create(const GroupPlan& plan = {}) { tournament = start_tournament(club(), plan); }

    // The assertions leave this function alone, so a test runs on after a failure here. A second
    // call, for another group, replaces the terminals but opens the first group's file again.
    void load(Group& group)
    {
        ASSERT_TRUE(link.init_db(group));
        ASSERT_TRUE(load_movement(*link.section(group), group));
        terminals.emplace(file());
        ASSERT_TRUE(terminals->upload());
    }

    void begin(const GroupPlan& plan = {})
    {
        create(plan);
        load(group());
    }

    // Ids count from 1 in the order of the entrants, so id 1 is at index 0.
    TeilnehmRow line(int id) { return group().entrants().at(id - 1); }

    void change_line(int id, const std::function<void(TeilnehmRow&)>& edit)
    {
        group().session().teilnehm().change(line(id), edit);
    }

    /// Each row with its values between bars.
    QStringList query(const QString& text)
    {
        QStringList lines;
        const auto rows = link.con_hand().select(text);
        EXPECT_TRUE(rows) << text.toStdString();
        for (const QVariantList& row : rows.value_or(Database::Rows())) {
            QStringList values;
            // A boolean would otherwise print as "true" or "false"; this way it reads 1 or 0.
            for (const QVariant& value : row)
                values << (value.typeId() == QMetaType::Bool ? QString::number(value.toInt()) : value.toString());
            lines << values.join('|');
        }
        return lines;
    }

    // The argument may carry its own WHERE clause. A failed query gives 0 here, but query() has
    // then already failed the test.
    int count(const QString& rows) { return query("SELECT COUNT(*) FROM " + rows).value(0).toInt(); }

    QStringList seats(int table)
    {
        return query(
            QString("SELECT [Direction], [Number], [Name] FROM [PlayerNumbers] WHERE [Table] = %1").arg(table));
    }

    std::unique_ptr<Tournament> tournament;
    Link link{club()};
    std::optional<tools::Terminals> terminals;
};

} // namespace kovelmar::test
