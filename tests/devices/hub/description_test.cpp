/*
 * Sets each scoring method on a group in turn and checks that the first part of its description
 * names it to the phones.
 */
#include "devices/hub/description.h"
#include "support/pairs_event.h"
#include "support/test_club.h"

#include <gmock/gmock.h>

namespace kovelmar::hub {
namespace {

using testing::HasSubstr;

class HubDescription : public testing::Test, public test::TestClub {};

TEST_F(HubDescription, ThePhonesAreToldTheScoringMethodEvenWhereItWasNeverSet)
{
    const auto tournament = test::start_tournament(club());
    Group& group = tournament->first_group();
    // A stored 0 stands for a method never set and is told as 1, while 1 to 3 are told as they
    // are.
    for (const auto& [wertung, told] :
         {std::pair{0, "wertung=1;"}, {1, "wertung=1;"}, {2, "wertung=2;"}, {3, "wertung=3;"}}) {
        group.change([&](TurnierRow& row) { row.wertung = wertung; });
        EXPECT_THAT(describe(group).front().toStdString(), HasSubstr(told)) << wertung;
    }
}

} // namespace
} // namespace kovelmar::hub
