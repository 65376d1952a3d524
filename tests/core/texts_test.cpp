/*
 * Looks up texts in a small table in memory and checks when the table's row wins and when the
 * caller's own text does.
 */
#include "core/tables/kvlang.h"
#include "core/texts.h"
#include "support/sandbox.h"
#include "xbase/table.h"

namespace kovelmar::test {
namespace {

Texts texts_in(const QString& clang)
{
    auto kvlang = xbase::Table<KvlangRow>::in_memory();
    kvlang.append_all(std::vector<KvlangRow>{{{}, 1, "Tisch %1, %2", "Table %1, %2"},
                                             {{}, 2, "Leer", ""},
                                             {{}, 3, "Eins", "One"},
                                             {{}, 3, "Zwei", "Two"},
                                             {{}, 9999, "Deutsch\r\nde", "English\r\nen"}});
    return {kvlang.file(), clang};
}

TEST(Texts, ExactlyOneRowReplacesTheFallback)
{
    const Texts texts = texts_in("en");
    // Arguments go in one after another, so the %2 inserted for %1 is itself replaced by N in the
    // next step.
    EXPECT_EQ(texts.intText(1, "Tisch", {"%2", "N"}), "Table N, N");
    EXPECT_EQ(texts.intText(1, "Tisch", {"4"}), "Table 4, %2");
    EXPECT_EQ(texts.intText(2, "Leer"), "");
    // Number 3 has two rows, so neither counts, and the fallback comes back with its placeholder
    // unfilled.
    EXPECT_EQ(texts.intText(3, "Doppelt %1", {"x"}), "Doppelt %1");
    EXPECT_EQ(Texts().intText(430), "Textstring not found");
}

TEST(Texts, GermanCaptionsAreKeptAndAnUnknownLanguageIsEnglish)
{
    // A German caption stays the caller's even where the table has a row, whereas intText takes
    // the table's.
    EXPECT_EQ(texts_in("de").caption(2, "Eigen"), "Eigen");
    EXPECT_EQ(texts_in("de").intText(2, "Eigen"), "Leer");
    EXPECT_EQ(texts_in("fr").caption(1, "Eigen"), "Table %1, %2");
    EXPECT_EQ(texts_in("fr").clanguage(), "English");
}

} // namespace
} // namespace kovelmar::test
