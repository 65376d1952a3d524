/*
 * Launches the dealing program from a temporary installation, first where it is missing and then
 * where it is linked in, and waits for its deals to appear in the store opened for the same
 * number.
 */
#include "devices/dealing_program.h"
#include "platform/waiting.h"
#include "support/matchers.h"
#include "support/test_club.h"
#include "tournament/deals/deal_store.h"

#include <QDir>

#include <gmock/gmock.h>

namespace kovelmar::test {
namespace {

TEST(DealingProgram, AppendsItsDealsWhileWeHoldTheTable)
{
    TestClub test;
    const QTemporaryDir installation;
    const DealingProgram program(installation.path() + '/', test.datapath());
    EXPECT_FALSE(program.launch(7, DealingProgram::Start::dealing_at_once, test.dialogs));
    EXPECT_THAT(test.dialogs.take_messages(), testing::ElementsAre(HasText("vantomix.exe not found.")));

    QDir(installation.path()).mkdir("vantomix");
    ASSERT_TRUE(QFile::link(test.data().startpath() + "dealing_program", installation.filePath("vantomix/vantomix")));
    ASSERT_TRUE(program.launch(7, DealingProgram::Start::dealing_at_once, test.dialogs));

    const DealStore deals(test.data(), 7);
    // The launched program works alongside the test, so the store is asked repeatedly until four
    // deals wait in it or 60 seconds have passed.
    ASSERT_TRUE(platform::wait_until([&] { return deals.waiting_deals().size() == 4; }, std::chrono::seconds(60)));
    EXPECT_TRUE(is_valid_deal(deals.deals().back().deal));
}

} // namespace
} // namespace kovelmar::test
