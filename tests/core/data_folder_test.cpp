/*
 * Checks what happens when tables of the data folder are opened: they are shared between holders,
 * repaired where that is possible, and otherwise the program ends with a message. The fixture
 * starts with a table "probe" of one row, board 3, and reading that row again shows that a repair
 * kept the data.
 */
#include "core/tables/clubpunkte.h"
#include "core/tables/deals.h"
#include "core/tables/hints.h"
#include "support/test_club.h"

#include <gmock/gmock.h>

namespace kovelmar::test {
namespace {

using testing::IsEmpty;

class OpenDat : public testing::Test, public TestClub {
protected:
    // The fixture keeps no pointer to the table, so that a test can damage or hold its files
    // before opening it again.
    OpenDat() { data().create<DealRow>(datapath(), "probe")->append({.board = 3}); }

    TablePtr<DealRow> open() { return data().open_dat<DealRow>(datapath(), "probe"); }
    // Reaches a file past the table layer, to damage it or to keep others out for as long as the
    // returned object lives.
    platform::File file(const QString& name) { return {datapath() + name, xbase::Access::exclusive}; }

    /// What the director is told when `action` ends the program.
    QString last_words(const std::function<void()>& action)
    {
        EXPECT_FALSE(club().attempt(action));
        EXPECT_TRUE(club().errors().has_ended());
        // The folder is cut out, so the expected texts need no path. Starting again afterwards
        // lets one test go through several fatal cases.
        const QString words = dialogs.take_messages().join('|').remove(QDir::toNativeSeparators(datapath()));
        EXPECT_TRUE(start());
        return words;
    }
};

TEST_F(OpenDat, EveryHolderOfAFileHasTheSameTable)
{
    const auto table = open();
    EXPECT_EQ(data().open_dat<DealRow>(datapath(), "PROBE"), table);
    // Creating a table that is still held empties it in place: the holder keeps its pointer and
    // finds no rows.
    EXPECT_EQ(data().create<DealRow>(datapath(), "probe"), table);
    EXPECT_THAT(table->rows(), IsEmpty());
}

TEST_F(OpenDat, ADamagedOrMissingIndexIsRepairedSilently)
{
    data().clubpunkte().append({.turnier_id = 1, .dbv_nr = 7});
    // Stopped first, because file() wants the index for itself alone.
    stop();
    file("clubpunkte.cdx").truncate(100);
    QFile::remove(datapath() + "probe.cdx");
    ASSERT_TRUE(start());
    EXPECT_EQ(open()->get(1).board, 3);
    EXPECT_EQ(data().clubpunkte().rows().size(), 1U);
    EXPECT_EQ(data().clubpunkte().file().schema().tags, ClubpunkteRow::layout().schema().tags);
    EXPECT_THAT(dialogs.messages, IsEmpty());
}

TEST_F(OpenDat, AWrongTypeByteIsRepairedOnlyOnRequest)
{
    file("probe.dbf").write(0, "?");
    // With "no" the opening fails and the error dialog appears. Its retry opens the file again,
    // the question returns, and "yes" makes the row readable.
    dialogs.expect_question("Falsches Headerbyte in 'probe'.\nJetzt korrigieren?", Answer::no);
    expect_error(ErrorChoice::retry);
    dialogs.expect_question("Falsches Headerbyte", Answer::yes);
    EXPECT_TRUE(club().attempt([&] { EXPECT_EQ(open()->get(1).board, 3); }));
}

TEST_F(OpenDat, TheEleventhFailureIsFatalThoughItCouldBeRepaired)
{
    const auto open_without_index = [&] {
        QFile::remove(datapath() + "probe.cdx");
        open()->upgrade();
    };
    // Each run deletes the index and so needs one repair. Ten of them succeed; the eleventh ends
    // the program although the damage is the same.
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(club().attempt(open_without_index));
    EXPECT_EQ(last_words(open_without_index),
              "Nicht behebbarer Fehler. Das Programm wird abgebrochen.\nLetzte Aktion: Öffnen der Datei probe");
}

TEST_F(OpenDat, WhatCannotBeRepairedEndsTheProgram)
{
    EXPECT_EQ(last_words([&] { data().open_file(datapath(), "fehlt"); }),
              "Die Datei fehlt fehlt im Verzeichnis |Fehler Nr. 1 beim Öffnen der Datei:\nfehlt");

    data().create<HintRow>(datapath(), "memos");
    QFile::remove(datapath() + "memos.fpt");
    EXPECT_EQ(last_words([&] { data().open_file(datapath(), "memos"); }),
              "Die Datei memos.FPT ist defekt oder nicht verhanden.|Fehler Nr. 41 beim Öffnen der Datei:\nmemos");

    auto held = file("probe.dbf");
    // "held" still has the file exclusively, so this opening fails.
    EXPECT_EQ(last_words([&] { open(); }), "Fehler Nr. 3 beim Öffnen der Datei:\nprobe");

    // A dBase header has 32 bytes and another 32 for each field, so 40 bytes end within the first
    // field's description.
    file("memos.dbf").truncate(40);
    EXPECT_EQ(last_words([&] { data().open_file(datapath(), "memos"); }),
              "Die Datei 'memos.dbf' ist defekt und muss aus der Datensicherung zurückgespielt werden.");
}

TEST_F(OpenDat, ANameCannotLeadOutOfItsFolder)
{
    EXPECT_TRUE(is_safe_file_name_part("Gäste 2025"));
    // The trailing dot is refused too, since Windows drops it and "a." would become the file "a".
    for (const QString name : {"", "..", "a/b", "a\\b", "c:x", "a*", "a\n", "a.", " a"})
        EXPECT_FALSE(is_safe_file_name_part(name)) << name.toStdString();
    EXPECT_THROW(data().create<DealRow>(data().turniere(), "../probe"), Failure);
}

} // namespace
} // namespace kovelmar::test
