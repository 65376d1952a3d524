/*
 * Clicks the export and import buttons of the start window and checks that an exported tournament
 * comes back under a new number. The file dialogs are answered in advance: expect_file sets the
 * answer for the click that follows it. Rows and tables are written before restart(), so that the
 * program finds them when it comes up again.
 */
#include "core/tables/turnier.h"
#include "driver/evening.h"
#include "platform/file.h"

namespace kovelmar::test {
namespace {

using TransferButtons = Evening;

TEST_F(TransferButtons, AnExportedTournamentComesBackAsANewLine)
{
    data().turnier().append({.id = 3, .zumturnier = 3, .durchgang = 1, .gruppe = "A", .datum = QDate(2026, 3, 12)});
    xbase::TableFile::create(data().turniere() + "tn_3.dbf", {{{"name1", xbase::FieldType::character, 40}}});
    restart();

    // No file is chosen for the export, yet export3.dat lies in the data folder afterwards, where
    // the import picks it up.
    dialogs.expect_file(std::nullopt);
    click("start.cmbexport");
    dialogs.expect_file(datapath() + "export3.dat");
    click("start.cmbimport");

    EXPECT_THAT(dialogs.take_messages(), testing::ElementsAre("Neue Turnierid: 4"));
    EXPECT_EQ(grid_column("start.grid_turnier", 0).size(), 2);
}

TEST_F(TransferButtons, AStartedTournamentTakesItsBridgemateDatabaseAlongAlsoWhenItIsNotOpen)
{
    data().turnier().append({.id = 3,
                             .zumturnier = 3,
                             .durchgang = 1,
                             .gruppe = "A",
                             .datum = QDate(2026, 3, 12),
                             .start_zeit = "19:30:00"});
    xbase::TableFile::create(data().turniere() + "tn_3.dbf", {{{"name1", xbase::FieldType::character, 40}}});
    // The explicit length of 19 keeps the final zero byte, which would be lost if the text were
    // taken as a C string.
    const QByteArray database("terminals' results\0", 19);
    platform::write_file_atomically(data().dbs() + "bm_3.bws", database);
    restart();

    // The list shows the tournament that arrived last.
    const auto export_and_import = [&](bool bridgemate, int exported, int arriving) {
        club().change_basics([&](BasicsRow& basics) { basics.bridgemate = bridgemate; });
        dialogs.expect_file(std::nullopt);
        click("start.cmbexport");
        dialogs.expect_file(datapath() + QString("export%1.dat").arg(exported));
        click("start.cmbimport");
        EXPECT_THAT(dialogs.take_messages(), testing::ElementsAre(QString("Neue Turnierid: %1").arg(arriving)));
        return QFile::exists(data().dbs() + QString("bm_%1.bws").arg(arriving));
    };
    // Tournament 3 comes back as 4, together with bm_4.bws. The second round exports that 4 and
    // gets 5, this time without a database.
    ASSERT_TRUE(export_and_import(true, 3, 4));
    EXPECT_EQ(platform::read_file(data().dbs() + "bm_4.bws"), database);
    EXPECT_FALSE(export_and_import(false, 4, 5)) << "without Bridgemates the tournament never connects to it";
}

} // namespace
} // namespace kovelmar::test
