/*
 * Checks contracts from their text to their score. Text goes through parse_contract and
 * parse_result to resu, north_south_score adds declarer and board, and the last tests cover the
 * IMP scale and the scores a board allows.
 */
#include "engine/scoring/contract.h"
#include "support/sandbox.h"

namespace kovelmar {
namespace {

TEST(Contract, ScoresByTheLaws)
{
    // A contract that does not parse counts as 0, like a passed board, and an empty result means
    // just made. A lone S is read as no trump, so 4 S scores 430, while H is no German strain
    // letter.
    const struct {
        QString contract;
        QString result;
        bool vulnerable;
        int score;
    } cases[] = {
        {"3 SA", "=", false, 400},     {"3 SA", "+1", true, 630},    {"1 SA", "", false, 90},
        {"7 SA", "=", true, 2220},     {"7 SA XX", "=", true, 2980}, {"7 SA XX", "-13", true, -7600},
        {"4 P X", "-3", true, -800},   {"4 P x", "-4", false, -800}, {"4 P XX", "-4", false, -1600},
        {"3 T X", "-5", false, -1100}, {"2 K X", "=", false, 180},   {"2 C X", "+1", false, 570},
        {"1 T xx", "+1", true, 630},   {"6 C", "=", true, 1430},     {"6 T", "+1", false, 940},
        {"4 C", "-2", true, -200},     {"4 S", "=", false, 430},     {"4 H", "=", false, 0},
        {"PASS", "-1", false, 0},      {"NG", "=", false, 0},        {"", "", false, 0},
    };
    for (const auto& [contract, result, vulnerable, score] : cases) {
        const std::optional<Contract> parsed = parse_contract(contract);
        EXPECT_EQ(parsed ? resu(*parsed, parse_result(result), vulnerable) : 0, score) << qPrintable(contract + result);
    }
}

TEST(Contract, IsScoredForNorthSouthByDeclarersVulnerability)
{
    const Contract four_spades{4, Strain::spades};
    // Board 4 has both sides vulnerable and board 18 just North-South. West's one down on board 18
    // therefore costs 50, not 100, and counts for North-South.
    EXPECT_EQ(north_south_score(four_spades, Seat::east, 1, 4), -650);
    EXPECT_EQ(north_south_score(four_spades, Seat::west, -1, 18), 50);
    EXPECT_EQ(north_south_score(four_spades, Seat::south, 0, 18), 620);
}

TEST(Contract, TranslatesBetweenGermanAndEnglishLetters)
{
    // C means clubs in English and hearts in German, so the same text is a different contract
    // depending on the letters passed.
    for (const auto& [english, german] : {std::pair<QString, QString>{"4 S X", "4 P X"},
                                          {"3 NT", "3 SA"},
                                          {"6 H XX", "6 C XX"},
                                          {"2 C", "2 T"},
                                          {"1 D", "1 K"}}) {
        EXPECT_EQ(contract_text(parse_contract(english, Letters::english).value()), german);
        EXPECT_EQ(contract_text(parse_contract(german).value(), Letters::english), english);
    }
    EXPECT_EQ(contract_text(parse_contract(u"3saxx").value()), "3 SA XX");
    EXPECT_FALSE(parse_contract(u"8 P"));
    EXPECT_FALSE(parse_contract(u"4"));
    EXPECT_EQ(parse_seat(u"O"), parse_seat(u"E"));
    EXPECT_FALSE(parse_seat(u"Q"));
}

TEST(Contract, DifferencesBecomeImps)
{
    // The sign of the difference carries over, and the scale ends at 24 from 4000 on.
    for (const auto& [difference, worth] :
         {std::pair{10, 0}, {20, 1}, {40, 1}, {50, 2}, {-430, -10}, {3490, 22}, {3500, 23}, {4000, 24}, {10580, 24}})
        EXPECT_EQ(imps(difference), worth) << difference;
}

TEST(Contract, LegalScoresDependOnTheBoard)
{
    // On board 2 only North-South are vulnerable. So 620 and -420 can occur, while 420 and -620
    // cannot, and one down costs North-South 100 rather than 50.
    for (const int score : {620, -420, 50, 0})
        EXPECT_TRUE(is_legal_score(score, 2)) << score;
    for (const int score : {420, -620, -50, 590, 317})
        EXPECT_FALSE(is_legal_score(score, 2)) << score;
}

} // namespace
} // namespace kovelmar
