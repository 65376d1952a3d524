/*
 * Checks the reading and writing of PBN files and the reading of ACL files against small contents
 * built in memory, and against reference files. Importers return either the deals or a fault with
 * its position, which is a line in PBN and a record in ACL. Several tests send deals through an
 * export and back, so a change to `save_pbn` or `import_pbn` has to keep both in step.
 */
#include "engine/deals/deal_file.h"
#include "support/sandbox.h"

#include <QFile>

#include <gmock/gmock.h>

namespace kovelmar::test {
namespace {

using Deals = std::vector<BoardDeal>;
using testing::HasSubstr;

// Hands run clockwise from north, cut at semicolons, with suits from spades to clubs cut at dots.
// D and B are the German queen and jack.
const QString german_deal = "AKDB.AKD.AKD.AKD;T987.BT9.BT9.BT9;6543.876.876.876;2.5432.5432.5432";

// Overwrites bytes in place, so the record keeps its 772 bytes: the label starts at offset 2 and
// the card masks at offset 48.
QByteArray acl_record(const QByteArray& label, const QByteArray& hands)
{
    return QByteArray(772, '\0').replace(2, label.size(), label).replace(48, hands.size(), hands);
}

TEST(Pbn, WritesEachDealFromItsDealerAndSkipsDeletedOnes)
{
    // Board 18 starts with east as its dealer. East's bare dots stay as they are, south's "2" is
    // filled up to "2...", and west, which the stored deal lacks, becomes "-".
    EXPECT_EQ(save_pbn(Deals{{3, german_deal}, {4, ""}, {18, "AD...;...;2"}}, "Teilung.pbn"),
              "% PBN 1.0\r\n% EXPORT\r\n%\r\n"
              "[Vulnerable \"EW\"]\r\n[Event \"Teilung.pbn\"]\r\n[Board \"3\"]\r\n[Dealer \"S\"]\r\n"
              "[Deal \"S:6543.876.876.876 2.5432.5432.5432 AKQJ.AKQ.AKQ.AKQ T987.JT9.JT9.JT9\"]\r\n\r\n"
              "[Vulnerable \"NS\"]\r\n[Event \"Teilung.pbn\"]\r\n[Board \"18\"]\r\n[Dealer \"E\"]\r\n"
              "[Deal \"E:... 2... - AQ...\"]\r\n\r\n");
    EXPECT_THAT(save_pbn(Deals{{1, german_deal}}, "").toStdString(), HasSubstr("\"None\""));
    EXPECT_THAT(save_pbn(Deals{{4, german_deal}}, "").toStdString(), HasSubstr("\"All\""));
}

TEST(Pbn, ReadsHandsClockwiseFromAnySeatAndTagsInAnyCase)
{
    const QByteArray file = "\xEF\xBB\xBF[BOARD \"7\"]\r[Dealer \"S\"]\r[Deal \"E:A... K... Q... J...\"]\r\n"
                            "[board '12']\n[Deal \"w:.2.. - ..3.\"]";
    // The first deal starts at east, so its fourth hand, the jack, is north's and comes first
    // here. In the second, "-" and the hand left out both become empty.
    const Deals deals{{7, "J...;A...;K...;Q..."}, {12, ";..3.;;.2.."}};
    EXPECT_EQ(import_pbn(file), DealFileContent(deals));
    EXPECT_EQ(import_pbn(save_pbn(deals, "").toLatin1()), DealFileContent(deals));
}

TEST(Pbn, NamesTheFirstBadLine)
{
    const QByteArray good = "[Board \"1\"]\r\n[Deal \"N:A... K... Q... J...\"]\r\n";
    for (const char* bad :
         {R"([Deal "X:A... K... Q... J..."])", R"([Deal ""])", R"([Deal "N:A.. K... Q... J..."])",
          R"([Deal "N:A10... K..."])", R"([Deal "N:A;... K..."])", R"([Deal "N:A... K... Q... J... T..."])",
          R"([Deal "N:A... K...)", "[Dea", R"([Board "12345678901"])"})
        EXPECT_EQ(import_pbn(good + bad), DealFileContent(DealFileFault{3})) << bad;
}

TEST(Pbn, FilesOfOtherProgramsComeBackUnchangedFromAnExport)
{
    REQUIRE_REFERENCE();
    for (const auto& [name, count] :
         {std::pair{"big_deal", 14U}, {"bridge_composer", 15U}, {"nothing_makes", 1U}, {"with_analysis", 16U}}) {
        SCOPED_TRACE(name);
        QFile file(reference_path(QString("pbn/%1.pbn").arg(name)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const auto deals = std::get<Deals>(import_pbn(file.readAll()));
        EXPECT_EQ(deals.size(), count);
        // This also holds for an empty list, so the count above is needed too.
        EXPECT_TRUE(std::ranges::all_of(deals, is_valid_deal, &BoardDeal::deal));
        EXPECT_EQ(import_pbn(save_pbn(deals, name).toLatin1()), DealFileContent(deals));
    }
}

TEST(Acl, ReadsMasksFromClubsToSpadesAndALastRecordWithoutItsPadding)
{
    // A suit is a mask of two bytes, low byte first, with the two at bit 0 and the ace at bit 12.
    // So 01 10 is 0x1001, the ace and two of clubs. In 00 e7, bits 8 to 10 are T, B and D, and the
    // bits above the ace are ignored.
    const QByteArray file = acl_record("board_01", QByteArray::fromHex("0110 0000 0000 0018  0000 00e7")) +
                            acl_record("Board_12", QByteArray(30, '\0') + '\x80').first(768);
    const Deals deals{{1, "AK...A2;..DBT.;...;..."}, {12, "...;...;...;9..."}};
    EXPECT_EQ(import_acl(file), DealFileContent(deals));
    // The export writes Q and J, and the import keeps them, so the German letters do not come
    // back.
    EXPECT_EQ(import_pbn(save_pbn(deals, "").toLatin1()),
              DealFileContent(Deals{{1, "AK...A2;..QJT.;...;..."}, {12, "...;...;...;9..."}}));
}

TEST(Acl, EndsUnreadAtTrailingBytesButRefusesAForeignRecord)
{
    const QByteArray good = acl_record("board_01", {});
    const Deals one{{1, "...;...;...;..."}};
    // A rest of 767 bytes is ignored, while the test above reads a last record of 768.
    EXPECT_EQ(import_acl(good + good.first(767)), DealFileContent(one));
    EXPECT_EQ(import_acl(good + "\x1a"), DealFileContent(one));
    EXPECT_EQ(import_acl(good.first(767)), DealFileContent(Deals{}));
    EXPECT_EQ(import_acl(good + acl_record("table_02", {})), DealFileContent(DealFileFault{2}));
}

} // namespace
} // namespace kovelmar::test
