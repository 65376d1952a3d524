/*
 * Covers the table layer through what can be seen from outside: values read back, error numbers
 * and the bytes of the files. Several tests open the same path more than once, since the handles
 * must see each other's changes and respect each other's claims. Others damage the table, index or
 * memo file on purpose and expect the error number that belongs to it. Steps within a test build
 * on each other, so their order matters.
 */
#include "fixture.h"
#include "xbase/codepage.h"

#include <QFile>

#include <numeric>

namespace kovelmar::test {
namespace {

using namespace xbase;
using platform::read_file;
using platform::write_file_atomically;
using testing::AnyOf;
using testing::ElementsAre;

TEST(Codepage, KeepsEveryByteAndKnowsWhatItLacks)
{
    // Holds each of the 256 byte values once. Windows-1252 leaves a few of them unassigned, and
    // the round trip must keep those too.
    QByteArray bytes(256, '\0');
    std::iota(bytes.begin(), bytes.end(), '\0');
    EXPECT_EQ(to_windows_1252(from_windows_1252(bytes)), bytes);
    EXPECT_EQ(from_windows_1252("\x80\xE4\x8E\x9F"), "€äŽŸ");
    // The code page has no "Ł", which becomes a question mark, while "ß" has its byte.
    EXPECT_EQ(to_windows_1252(u"Łß"), "?\xDF");
    EXPECT_FALSE(is_windows_1252(u"Łukasz"));
}

TEST_F(TableTest, NumbersAreRoundedAndNeverCut)
{
    auto table = filled(2);
    // 1.005 is slightly less in binary and must still round up as a decimal number. 1234.56 needs
    // seven characters in a field of six, so it gives up a decimal and becomes 1234.6.
    for (const auto& [given, stored] : {std::pair{1.005, 1.01}, {-55.125, -55.13}, {-0.001, 0.0}, {1234.56, 1234.6}})
        EXPECT_EQ(table.change(1, [&](Specimen& row) { row.share = given; }).share, stored);

    const QByteArray before = read_file(path);
    // Gives 500 for the first row, which fits three digits, and 1000 for the second, which does
    // not. The unchanged file below shows that the first row was not written either.
    const auto overflow_in_second = [](Specimen& row) { row.level = 500 * row.id; };
    EXPECT_EQ(error_of([&] { table.change_where(&Specimen::id, overflow_in_second); }), 39);
    EXPECT_EQ(error_of([&] { table.append({.share = std::nan("")}); }), 39);
    EXPECT_EQ(read_file(path), before);

    // Text, unlike numbers, is cut to the width of the field, here 12 characters. fits() tells
    // beforehand.
    EXPECT_EQ(table.append({.name = "Dreizehn Zeichen"}).name, "Dreizehn Zei");
    EXPECT_FALSE(table.fits("name", "Dreizehn Zeichen"));
    // The minus sign needs a place of its own, which makes four characters for a width of three.
    EXPECT_FALSE(table.fits("level", -100));
    EXPECT_TRUE(table.fits("level", 999));
}

TEST_F(TableTest, TwoOpensSeeEachOtherAndSnapshotsStayAsTheyWere)
{
    auto ours = filled(3);
    // The name differs in case from the one on disk and must still lead to the same table.
    auto theirs = Specimens::open(folder.filePath("SPECIMEN.DBF"));
    const auto snapshot = ours.rows();

    // The other handle changes the same record while this callback runs. Its share of 5 must
    // survive, although `row` was handed out before that, so the unchanged members of `row` must
    // not overwrite it.
    ours.change(2, [&](Specimen& row) {
        theirs.change(2, [](Specimen& same) { same.share = 5; });
        row.name = "Unser";
        row.level = 1;
    });
    theirs.append({.id = 4, .note = "Neu"});
    theirs.remove(1);
    // The other handle appended record 4, so this one has to notice it and take 5.
    EXPECT_EQ(ours.append({.id = 5}).recno, 5);

    EXPECT_THAT(ids(ours), ElementsAre(2, 3, 4, 5));
    EXPECT_EQ(ours.rows()[0], (Specimen{{2}, 2, "Unser", 5, 1, false, {}, {}, "Notiz"}));
    EXPECT_EQ(ours.rows().to_vector(), theirs.rows().to_vector());
    // The snapshot keeps its three rows and the old name despite the changes made since.
    EXPECT_EQ(snapshot.size(), 3U);
    EXPECT_EQ(snapshot[1].name, "N2");

    ours.replace_all(std::vector<Specimen>{{.id = 9}});
    // One row is left after the replacement, so record 2 no longer exists for the other handle.
    EXPECT_EQ(error_of([&] { theirs.get(2); }), 5);
    theirs.append({.id = 10});
    EXPECT_THAT(ids(ours), ElementsAre(9, 10));
}

TEST_F(TableTest, ModesKeepOthersOut)
{
    {
        // Lives in a block of its own, so that it is closed before the exclusive open further
        // down.
        auto shared = filled(2);
        shared.remove(1);
        // Held in an optional so that it can be closed in the middle of the test.
        auto reader = std::optional(Specimens::open(path, Access::read_only));
        EXPECT_EQ(error_of([&] { reader->append({}); }), 111);
        EXPECT_EQ(error_of([&] { Specimens::open(path, Access::exclusive); }), 3);
        EXPECT_EQ(error_of([&] { Specimens::create(path); }), 3);
        EXPECT_EQ(error_of([&] { delete_table(path); }), 3);
        EXPECT_EQ(error_of([&] { shared.pack(); }), 3);
        reader.reset();
        // The reader is gone, so the refusal can only come from `shared`, which must still hold
        // its claim after the failed pack.
        EXPECT_EQ(error_of([&] { Specimens::open(path, Access::exclusive); }), 3) << "a refused pack keeps its claim";
        shared.pack();
        // Packing dropped the removed record, and id 2 moved up to record 1. That the table opens
        // at all shows that pack did not keep others out for good.
        EXPECT_EQ(Specimens::open(path).get(1).id, 2);
    }
    auto exclusive = Specimens::open(path, Access::exclusive);
    exclusive.replace_all({});
    EXPECT_EQ(error_of([&] { Specimens::open(path); }), 3);
}

TEST_F(TableTest, UpgradeAddsAndWidensAndKeepsWhatItDoesNotKnow)
{
    // Lacks several fields, has two that are too narrow and one that the row type does not know.
    auto table = filled(2, {{{"foreign", FieldType::character, 3},
                             {"id", FieldType::integer},
                             {"name", FieldType::character, 2},
                             {"share", FieldType::numeric, 6, 1}}});
    table.file().set(2, "foreign", "abc");
    // There is no field for level yet, so the row shows its default of 7.
    EXPECT_EQ(table.change(2, [](Specimen& row) { row.share = 1234.5; }).level, 7);

    // The result names the fields that were added; `name` and `share` were only widened and are
    // not listed.
    EXPECT_EQ(table.upgrade([](Specimen& row) { row.done = row.name == "N2"; }),
              (QStringList{"level", "done", "day", "stamp", "note"}));
    const auto reopened = Specimens::open(path);
    EXPECT_THAT(reopened.rows(), ElementsAre(Specimen{{1}, 1, "N1"}, Specimen{{2}, 2, "N2", 1234.5, 7, true}));
    EXPECT_EQ(reopened.file().value(2, "foreign"), "abc");
    EXPECT_EQ(reopened.width_of("name"), 12);
    // The old field had room for four digits before the point and the layout asks for two after
    // it: 4 + 1 + 2 gives a width of 7.
    EXPECT_EQ(reopened.file().schema().fields[3], (Field{"share", FieldType::numeric, 7, 2}));
    EXPECT_EQ(reopened.file().schema().tags, Specimen::layout().schema().tags);
    EXPECT_TRUE(table.upgrade().isEmpty());

    // The named field is kept and the rest is emptied, including the unknown one. Level becomes 0,
    // not the default of 7.
    table.blank(2, {"id"});
    EXPECT_EQ(reopened.get(2), (Specimen{{2}, 2, "", 0, 0}));
    EXPECT_EQ(reopened.file().value(2, "foreign"), "");
}

TEST_F(TableTest, TravelsAsBytesAndAsCopies)
{
    auto table = filled(3);
    table.remove(1);
    // The removed record does not travel, so ids 2 and 3 arrive as records 1 and 2. Their memos
    // are empty on arrival.
    const auto arrived = Specimens::from_bytes(table.file().to_bytes());
    EXPECT_THAT(arrived.rows(), ElementsAre(Specimen{{1}, 2, "N2"}, Specimen{{2}, 3, "N3"}));

    const auto other = TableFile::in_memory({{{"extra", FieldType::date}, {"id", FieldType::numeric, 5}}});
    // Fields are matched by name, and the integer id is converted to the numeric field of the
    // target.
    other->append_from(arrived.file());
    EXPECT_EQ(other->value(2, "id"), 3);

    table.copy_where([](const Specimen& row) { return row.id == 3; })->save_as(folder.filePath("copy.dbf"));
    rename_table(folder.filePath("copy.dbf"), folder.filePath("moved.dbf"));
    EXPECT_THAT(Specimens::open(folder.filePath("moved.dbf")).rows(),
                ElementsAre(Specimen{{1}, 3, "N3", 0, 7, false, {}, {}, "Notiz"}));
    // Renaming must take the companion files along, or some would still be found under the old
    // name.
    EXPECT_TRUE(QDir(folder.path()).entryList({"copy*"}).isEmpty());
}

TEST_F(TableTest, FaultsHaveTheirCodesAndTheirRepairs)
{
    // Every fault below is undone before the next one is made, so the number returned belongs to
    // that fault alone.
    const auto open = [&] { return error_of([&] { Specimens::open(path); }); };
    EXPECT_EQ(open(), 1);
    filled(3);

    write_file_atomically(path, "x" + read_file(path).mid(1));
    EXPECT_EQ(open(), 15);
    EXPECT_EQ(read_type_byte(path), 'x');
    repair_type_byte(path);

    write_file_atomically(companion_path(path, "cdx"), "garbage");
    EXPECT_EQ(open(), 114);
    // A missing index has another number than a damaged one, and drop_index() makes the table
    // usable without it.
    QFile::remove(companion_path(path, "cdx"));
    EXPECT_EQ(open(), 1707);
    drop_index(path);
    EXPECT_EQ(open(), 0);

    QFile::remove(companion_path(path, "fpt"));
    EXPECT_EQ(open(), 41);
}

TEST_F(TableTest, ATagThatWeCannotBuildIsDroppedWithTheFirstChange)
{
    filled(3);
    const QString index = companion_path(path, "cdx");
    // The replacement has the same length, so nothing else in the index file moves.
    write_file_atomically(index, read_file(index).replace("STR(", "ABC("));
    Specimens::open(path).change(1, [](Specimen& row) { row.done = true; });
    EXPECT_FALSE(read_file(index).contains("ABC("));
    EXPECT_THAT(Specimens::open(path).file().schema().tags, ElementsAre(Tag{"id", "id"}));
}

TEST_F(TableTest, NoCutOrDamagedFileEscapesItsErrorCode)
{
    filled(3);
    const auto read_all = [&] { return error_of([&] { Specimens::open(path, Access::read_only).rows(); }); };
    for (const auto& [extension, code] : {std::pair{"dbf", 15}, {"fpt", 41}, {"cdx", 114}}) {
        platform::File file(companion_path(path, extension), Access::shared);
        const QByteArray whole = read_file(file.path());
        // The cuts in the memo file stop 64 bytes before its end; a cut within that last stretch
        // is not required to be noticed.
        const qsizetype padding = code == 41 ? 64 : 1;
        // The table file is tried at every byte. The other two are tried at the first 48 bytes of
        // each 512 and then at every 29th, which keeps the run short.
        for (qsizetype at = 0; at < whole.size() - padding; at += at % 512 < 48 || code == 15 ? 1 : 29) {
            // Inverting all bits guarantees that the byte differs from what was there.
            file.write(at, QByteArray(1, static_cast<char>(~whole[at])));
            // Damage to a single byte may go unnoticed, or it may show up as a memo error even
            // when another file was hit.
            EXPECT_THAT(read_all(), AnyOf(0, code, 41)) << extension << " damaged at " << at;
            // Cuts off the damaged byte along with the rest, so what remains is an intact but
            // short file.
            file.truncate(at);
            EXPECT_EQ(read_all(), code) << extension << " cut at " << at;
            // Restores the full content and length for the next position.
            file.write(0, whole);
        }
    }
}

} // namespace
} // namespace kovelmar::test
