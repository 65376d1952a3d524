/*
 * Pins down how numbers, dates and times are read and written in the German manner and how values
 * are encoded for a query. The parsers give no value unless the whole text is valid, whereas
 * leading_integer takes the digits at the start and returns 0 if there are none.
 */
#include "core/encoders.h"
#include "core/formats.h"
#include "support/sandbox.h"

namespace kovelmar::test {
namespace {

TEST(Formats, NumbersAreRoundedCommerciallyAndShownWithAComma)
{
    // 55.125 is exact in binary, so rounding half to even would give 55,12.
    EXPECT_EQ(format_number(55.125, 2), "55,13");
    EXPECT_EQ(format_number(-1234.5), "-1235");
    EXPECT_EQ(format_number(-0.004, 2), "0,00");
    // The double nearest to 1.005 lies just below it, yet the result has to follow the decimal
    // digits.
    EXPECT_EQ(format_number_with_point(1.005, 2), "1.01");
}

TEST(Formats, OnlyWholeTextsAreNumbers)
{
    EXPECT_EQ(parse_number(u" -12,5 "), -12.5);
    EXPECT_EQ(parse_number(u".5"), 0.5);
    EXPECT_EQ(parse_number(u"3,"), 3);
    EXPECT_EQ(parse_integer(u" +7"), 7);
    for (const QString text : {"", "-", "1.000,5", "1e3", "nan", "60+"}) {
        EXPECT_FALSE(parse_number(text)) << text.toStdString();
        EXPECT_FALSE(parse_integer(text)) << text.toStdString();
    }
    EXPECT_EQ(leading_integer(u" 60+"), 60);
    EXPECT_EQ(leading_integer(u"="), 0);
}

TEST(Formats, DatesAndTimesAreGerman)
{
    EXPECT_EQ(format_date_time(parse_date_time(u"1.2.25 9:05").value()), "01.02.2025 09:05:00");
    EXPECT_EQ(parse_date(u"24.12.1999"), QDate(1999, 12, 24));
    EXPECT_EQ(format_date({}), "");
    for (const QString text : {"", "30.02.2025", "1.2.202", "1.2.2025 24:00"})
        EXPECT_FALSE(parse_date_time(text)) << text.toStdString();
}

TEST(Encoders, AValueCannotBreakOutOfItsQuery)
{
    // The percent sign is encoded as well, or the server would read "%41" as "A".
    EXPECT_EQ(URLencode("a b+c%41"), "a+b%2Bc%2541");
    EXPECT_EQ(URLencode("x&y=z#?/'\"\n\x7f"), "x%26y%3Dz%23%3F/'\"%0A%7F");
    EXPECT_EQ(URLencode(utf8encode("ä€")), "%C3%A4%E2%82%AC");
}

} // namespace
} // namespace kovelmar::test
