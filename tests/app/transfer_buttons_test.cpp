#include "core/tables/turnier.h"
#include "driver/evening.h"

namespace kovelmar::test {
namespace {

using TransferButtons = Evening;

TEST_F(TransferButtons, AnExportedTournamentComesBackAsANewLine)
{
    data().turnier().append({.id = 3, .zumturnier = 3, .durchgang = 1, .gruppe = "A", .datum = QDate(2026, 3, 12)});
    xbase::TableFile::create(data().turniere() + "tn_3.dbf", {{{"name1", xbase::FieldType::character, 40}}});
    restart();

    dialogs.expect_file(std::nullopt);
    click("start.cmbexport");
    dialogs.expect_file(datapath() + "export3.dat");
    click("start.cmbimport");

    EXPECT_THAT(dialogs.take_messages(), testing::ElementsAre("Neue Turnierid: 4"));
    EXPECT_EQ(grid_column("start.grid_turnier", 0).size(), 2);
}

} // namespace
} // namespace kovelmar::test
