/*
 * Checks how typed scores, contracts and results are understood. Each test runs a table of inputs
 * through one function and compares what is stored or refused. A refused score becomes 0, a
 * refused contract carries a message for the user, and results are judged twice: for their form
 * alone and together with the contract.
 */
#include "play/common/keying.h"
#include "support/matchers.h"

#include <gmock/gmock.h>

namespace kovelmar::test {
namespace {

using namespace play;

TEST(Keying, SmallNumbersAreTensAndOnlyLegalScoresPassTheLimits)
{
    constexpr int both_vulnerable = 4;
    // A number is taken times ten if that gives a possible score: 316 becomes 3160, but 317 stays,
    // because 3170 is none and gives 0 when typed outright. The same holds below zero, with -760
    // and -761.
    const std::pair<int, int> cases[]{{42, 420},     {420, 420},   {316, 3160}, {317, 317},   {100, 1000}, {3170, 0},
                                      {-760, -7600}, {-761, -761}, {-7610, 0},  {3400, 3400}, {7600, 7600}};
    for (const auto& [typed, score] : cases)
        EXPECT_EQ(keyed_score(typed, both_vulnerable), score) << typed;
}

TEST(Keying, ContractsAreStoredInGermanLettersOrRefusedWithAReason)
{
    // Folds both outcomes into one text, the stored contract or the message of the refusal, so
    // that a line can check either.
    const auto outcome = [](const char* typed, Letters letters = Letters::german) {
        const auto keyed = keyed_contract(typed, letters);
        const auto* refusal = std::get_if<ContractRefusal>(&keyed);
        return refusal ? refusal->message : std::get<QString>(keyed);
    };
    EXPECT_EQ(outcome("4p"), "4 P");
    EXPECT_EQ(outcome("3SAXX"), "3 SAXX");
    EXPECT_EQ(outcome("passe"), "PASS");
    // The typed letter depends on the language, the stored one does not: an English H becomes C
    // and an English S becomes P.
    EXPECT_EQ(outcome("4hx", Letters::english), "4 C X");
    EXPECT_EQ(outcome("4 S", Letters::english), "4 P");
    EXPECT_THAT(outcome("X4"), HasText("Nur PASS oder NG"));
    EXPECT_THAT(outcome("4"), HasText("Bitte Reizwert und Farbe"));
    EXPECT_THAT(outcome("8 P"), HasText("Eingabe z.B. 1 P"));
    EXPECT_THAT(outcome("4H"), HasText("P für Pik"));
    EXPECT_THAT(outcome("4P", Letters::english), HasText("S,H,D,C,NT"));
}

TEST(Keying, AResultHasASignAndAtMostThirteenTricks)
{
    for (const char* typed : {"=", "+1", "-13"})
        EXPECT_TRUE(is_keyed_result(typed)) << typed;
    // "+0" is refused because a contract just made is written "=".
    for (const char* typed : {"+14", "x", "2", "-", "+0"})
        EXPECT_FALSE(is_keyed_result(typed)) << typed;
}

TEST(Keying, AResultMustLeaveTheDeclarerBetweenNoneAndThirteenTricks)
{
    // The tricks are 6 plus the level plus the result: 4 P with +3 makes 13 and fits, +4 would
    // make 14; 1 SA with -7 leaves 0. While either part is empty, the pair fits.
    const std::tuple<const char*, const char*, bool> cases[]{
        {"4 P", "+3", true},      {"4 P", "+4", false},  {"1 SA", "-7", true},
        {"1 SA", "-8", false},    {"7 SA", "-13", true}, {"3 SA XX", "+4", true},
        {"3 SA XX", "+5", false}, {"", "+13", true},     {"4 P", "", true},
    };
    for (const auto& [contract, result, fits] : cases)
        EXPECT_EQ(fits_contract(contract, result), fits) << contract << ' ' << result;
}

} // namespace
} // namespace kovelmar::test
