/*
 * Gives small hand-made movements to `movement_fault` and compares the message for pairs,
 * individuals and teams. The texts are compared in full, numbers included. Many movements here
 * break more than one rule, so the expected message also fixes the order in which the checks are
 * made, and a new or moved check can change it.
 */
#include "engine/movements/checks.h"

#include <gtest/gtest.h>

namespace kovelmar::test {
namespace {

/// Rows are written as round, table, North-South, East-West, board set, and then North, South, East, West.
struct Case {
    Movement rows;
    const char* fault;
};

// An empty text stands for no fault. Each case is checked as a movement for 2 tables, however many
// its rows use.
void expect_faults(Form form, std::initializer_list<Case> cases)
{
    for (const auto& [rows, fault] : cases)
        EXPECT_EQ(movement_fault(rows, form, 2).value_or("").toStdString(), fault);
}

TEST(MovementChecks, NameTheFirstFaultOfAPairsMovement)
{
    // Fields left out of a row are zero. The second case has missing pair numbers as well, but the
    // repeated table is named first, and of the two repeats it is the one with three rows. The
    // cases with board set 5 hold only three pairs, yet the repeated set is named before the wrong
    // number of pairs.
    expect_faults(
        Form::pairs,
        {
            {{{1, 1, 1, 2, 1}, {1, 2, 3, 4, 1}, {2, 1, 1, 3, 2}, {2, 2, 2, 4, 2}}, ""},
            {{{1, 2}, {1, 2}, {3, 1}, {3, 1}, {3, 1}}, "Die Tischnr 1 kommt in Runde 3 3 mal vor."},
            {{{1, 2, 1, 0}, {1, 1}}, "Mindestens am Tisch 2 in Runde 1 ist eine Paarnummer gleich Null."},
            {{{3, 2, 1, 2}}, "Mindestens am Tisch 2 in Runde 3 ist der Boardsatz gleich Null."},
            {{{1, 1, 4, 2, 1}, {1, 2, 4, 3, 1}}, "In Runde 1 kommt das Paar 4 2 mal auf NS vor."},
            {{{1, 1, 2, 4, 1}, {1, 2, 3, 4, 1}}, "In Runde 1 kommt das Paar 4 2 mal auf OW vor."},
            {{{1, 1, 4, 2, 5}, {2, 1, 4, 3, 5}}, "Paar Nr. 4 spielt den Boardsatz 5 2 mal auf NS."},
            {{{1, 1, 2, 4, 5}, {2, 1, 3, 4, 5}}, "Paar Nr. 4 spielt den Boardsatz 5 2 mal auf EW."},
            {{{1, 1, 1, 2, 1}, {2, 1, 1, 3, 2}},
             "Sie haben für 2 Tische 3 unterschiedliche Paarnummern vergeben.\r\nRichtig wären 4 Paarnummern."},
            {{{1, 1, 1, 2, 1}, {1, 2, 3, 4, 2}, {2, 1, 4, 4, 3}},
             "Paar Nr. 4 spielt den Boardsatz 3 2 mal. Einmal auf NS und einmal auf OW."},
            {{{1, 1, 5, 2, 1}, {1, 2, 1, 3, 1}, {2, 1, 5, 2, 2}, {2, 2, 3, 1, 2}},
             "Paar 3 und Paar 1 spielen mehrmals gegeneinander."},
            {{{1, 1, 1, 3, 1}, {1, 2, 3, 2, 2}, {2, 1, 1, 4, 3}},
             "In Runde 1 kommt das Paar 3 2 mal vor. Einmal auf NS und einmal auf OW."},
        });
    // No rows for no tables is not a fault.
    EXPECT_EQ(movement_fault({}, Form::pairs, 0), std::nullopt);
}

TEST(MovementChecks, NameTheFirstFaultOfAnIndividualMovement)
{
    // Players 1 and 2 are partners here, against 3 and 4. The good case then pairs 1 with 3 and 2
    // with 4, while the last one seats 4 and 3 together again. Pair numbers stay 0 without being a
    // fault in this form.
    const MovementRow first{1, 1, 0, 0, 1, 1, 2, 3, 4};
    expect_faults(Form::individual,
                  {
                      {{first, {2, 1, 0, 0, 2, 1, 3, 2, 4}}, ""},
                      {{{1, 1}, {2, 1}}, "Der Spieler 0 spielt das Board 0 mehrmals."},
                      {{first, {2, 1, 0, 0, 1, 5, 6, 7, 3}}, "Der Spieler 3 spielt das Board 1 mehrmals."},
                      {{first, {2, 1, 0, 0, 2, 3, 1, 2, 3}}, "Der Spieler 3 spielt in der Runde 2 mehrmals."},
                      {{first, {2, 1, 0, 0, 2, 1, 3, 2, 0}}, "Am Tisch 1 in der 2 ist eine Spielernummer gleich Null."},
                      {{first, {2, 1, 0, 0, 0, 1, 3, 2, 4}}, "Am Tisch 1 in der 2 ist eine Boardsatz gleich Null."},
                      {{first, {2, 1, 0, 0, 2, 4, 3, 1, 5}}, "Die Spieler 4 und 3 spielen mehrmals miteinander."},
                  });
}

TEST(MovementChecks, NameTheFirstFaultOfATeamMovement)
{
    // In the good case both teams play set 3 twice in one round, once on each side, and meet at
    // both tables. A set is a repeat only for the same side of a team, and a meeting only when it
    // comes in another round.
    expect_faults(Form::teams,
                  {
                      {{{1, 1, 1, 2, 3}, {1, 2, 2, 1, 3}}, ""},
                      {{{1, 1, 1, 2, 4}, {2, 1, 1, 3, 4}}, "NS des Teams 1 spielt den Boardsatz 4 mehrmals."},
                      {{{1, 1, 1, 2, 4}, {2, 3, 3, 2, 4}}, "OW des Teams 2 spielt den Boardsatz 4 mehrmals."},
                      {{{1, 1, 1, 2, 3}, {2, 1, 1, 2, 4}}, "Die Teams 1 und 2 spielen mehrmals gegeneinander."},
                  });
}

} // namespace
} // namespace kovelmar::test
