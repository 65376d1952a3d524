/*
 * Checks how number_in_order gives out pair numbers, tables and directions for two movements. Each
 * step builds on the numbers that the step before left in the lines.
 */
#include "new_group.h"
#include "setup/entrants/numbering.h"

namespace kovelmar::test {
namespace {

class RunningNumbers : public NewGroup {
protected:
    QString places_in(const QString& movement)
    {
        group().change([&](TurnierRow& row) { row.movement = movement; });
        setup::number_in_order(group());
        QStringList places;
        // Writes "21@1NS" for number 21 at table 1 sitting North-South; without the suffix ns is
        // false.
        for (int id = 1; id <= 6; ++id)
            places << QString("%1@%2%3").arg(line(id).p_nummer).arg(line(id).t_nummer).arg(line(id).ns ? "NS" : "");
        return places.join(' ');
    }
};

TEST_F(RunningNumbers, FollowTheMovementAndTheNumbersAtTable1)
{
    enter(5, 3);
    EXPECT_EQ(places_in("M"), "1@1NS 2@2NS 3@3NS 101@1 102@2 0@0");
    change_line(4, [](TeilnehmRow& row) { row.p_nummer = 21; });
    EXPECT_EQ(places_in("M"), "1@1NS 2@2NS 3@3NS 21@1 22@2 0@0");

    change_line(4, [](TeilnehmRow& row) { row.p_nummer = 3; });
    EXPECT_EQ(places_in("M"), "1@1NS 2@2NS 3@3NS 3@1 22@2 0@0");
    EXPECT_THAT(messages(), HasText("müssen mindestens 3 auseinander liegen."));

    EXPECT_EQ(places_in("A"), "1@0 2@0 3@0 4@0 5@0 0@0");
}

} // namespace
} // namespace kovelmar::test
