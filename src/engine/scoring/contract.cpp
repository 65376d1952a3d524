/*
 * Translates contracts, seats and results to and from text, and works out what a contract scores.
 * `resu` is the centre of the arithmetic: it splits into made and defeated contracts, and both the
 * North-South score and the table of possible scores are built on it. That table is filled once
 * and then searched to judge whether a score can occur on a board. Parsers answer with an empty
 * optional where nothing fits, except `parse_result`, which answers 0 and therefore needs
 * `is_result_text` beside it.
 */
#include "engine/scoring/contract.h"

#include "engine/comparison.h"

#include <algorithm>
#include <cstdlib>

namespace kovelmar {
namespace {

/// An amount of the scoring table, which depends on declarer's vulnerability.
struct Amount {
    int not_vulnerable;
    int vulnerable;

    constexpr int operator()(bool is_vulnerable) const { return is_vulnerable ? vulnerable : not_vulnerable; }
};

constexpr Amount partie{300, 500};
constexpr Amount kleinschlemm{500, 750};
constexpr Amount grossschlemm{1000, 1500};
constexpr Amount pluskontra{100, 200};
constexpr Amount faller0{50, 100};
constexpr Amount first_doubled_undertrick{100, 200};
constexpr Amount further_doubled_undertrick{200, 300};
// Vulnerable undertricks already cost 300 from the second on, so the surcharge applies to the
// other side of the table alone.
constexpr Amount surcharge_from_fourth_undertrick{100, 0};
constexpr int part_score_bonus = 50;
constexpr int doubled_contract_bonus = 50;
constexpr int first_no_trump_trick_extra = 10;
constexpr int game_trick_score = 100;

int grundwert(Strain strain)
{
    return strain == Strain::clubs || strain == Strain::diamonds ? 20 : 30;
}

/// 0, 1 or 2. Redoubling is worth twice as much as doubling throughout the scoring table.
int doubles(const Contract& contract)
{
    return static_cast<int>(contract.doubling);
}

// Expects `undertricks` of at least 1 and returns a positive amount. Four down, doubled and not
// vulnerable, cost 100 + 3 * 200 + 1 * 100 = 800, vulnerable 200 + 3 * 300 = 1100; redoubling
// makes it twice as much.
int undertrick_penalty(const Contract& contract, int undertricks, bool vulnerable)
{
    if (contract.doubling == Doubling::none)
        return undertricks * faller0(vulnerable);
    return doubles(contract) *
           (first_doubled_undertrick(vulnerable) + (undertricks - 1) * further_doubled_undertrick(vulnerable) +
            std::max(undertricks - 3, 0) * surcharge_from_fourth_undertrick(vulnerable));
}

int made_score(const Contract& contract, int overtricks, bool vulnerable)
{
    const int extra = contract.strain == Strain::no_trump ? first_no_trump_trick_extra : 0;
    // The shift doubles once or twice. This happens before the comparison with 100, because a
    // doubled part score can thereby become a game: two hearts doubled count 120. Overtricks never
    // help to reach game.
    const int trick_score = (grundwert(contract.strain) * contract.level + extra) << doubles(contract);

    int score = trick_score + (trick_score >= game_trick_score ? partie(vulnerable) : part_score_bonus);
    if (contract.level == highest_level)
        score += grossschlemm(vulnerable);
    else if (contract.level == highest_level - 1)
        score += kleinschlemm(vulnerable);

    if (contract.doubling == Doubling::none)
        return score + overtricks * grundwert(contract.strain);
    // The bonus for making it and the overtricks grow with redoubling, and overtricks no longer
    // count by strain. Two hearts doubled with one overtrick, not vulnerable: 120 + 300 + 50 + 100
    // = 570.
    return score + doubles(contract) * (doubled_contract_bonus + overtricks * pluskontra(vulnerable));
}

// Each contract runs through its 14 results, from no trick to all thirteen, which makes 5 * 3 * 7
// * 14 * 2 = 2940 rows. Equal scores are not merged.
std::vector<PossibleScore> getres()
{
    std::vector<PossibleScore> rows;
    for (const Strain strain : bidding_order)
        for (const Doubling doubling : {Doubling::none, Doubling::doubled, Doubling::redoubled})
            for (int level = 1; level <= highest_level; ++level)
                for (int result = -(book_tricks + level); result <= highest_level - level; ++result)
                    for (const bool vulnerable : {true, false})
                        rows.push_back({resu({level, strain, doubling}, result, vulnerable), vulnerable, result < 0});
    return rows;
}

} // namespace

// The arrays are indexed by the value of `Strain`, so they must keep the order of that
// enumeration, which differs from `bidding_order`.
QString strain_letters(Strain strain, Letters letters)
{
    constexpr std::array suits_de{"P", "C", "K", "T", "SA"};
    constexpr std::array suits{"S", "H", "D", "C", "NT"};
    return (letters == Letters::german ? suits_de : suits)[static_cast<std::size_t>(strain)];
}

QString seat_letter(Seat seat, Letters letters)
{
    return QChar::fromLatin1((letters == Letters::german ? "NOSW" : "NESW")[static_cast<int>(seat)]);
}

// The language decides: "C" is hearts in German and clubs in English, "S" no trump in German and
// spades in English. An empty text matches nothing.
std::optional<Strain> parse_strain(QStringView text, Letters letters)
{
    text = text.trimmed();
    for (const Strain strain : bidding_order)
        if (text.startsWith(strain_letters(strain, letters).front(), Qt::CaseInsensitive))
            return strain;
    return std::nullopt;
}

std::optional<Seat> parse_seat(QStringView text)
{
    // Both languages can be tried without conflict, because they differ in East's letter alone.
    for (const Letters letters : {Letters::german, Letters::english})
        for (const Seat seat : all_seats)
            if (same_text(text, seat_letter(seat, letters)))
                return seat;
    return std::nullopt;
}

std::optional<Contract> parse_contract(QStringView text, Letters letters)
{
    text = text.trimmed();
    // A character that is no digit yields -1 and fails the range check together with the 0 of an
    // empty text.
    const int level = text.isEmpty() ? 0 : text.front().digitValue();
    if (level < 1 || level > highest_level)
        return std::nullopt;
    const std::optional<Strain> strain = parse_strain(text.mid(1), letters);
    if (!strain)
        return std::nullopt;

    Contract contract{level, *strain};
    // "xx" has to be looked for first, since it also contains a single "x".
    if (text.contains(u"xx", Qt::CaseInsensitive))
        contract.doubling = Doubling::redoubled;
    else if (text.contains(u'x', Qt::CaseInsensitive))
        contract.doubling = Doubling::doubled;
    return contract;
}

QString contract_text(const Contract& contract, Letters letters)
{
    const QString bid = QString::number(contract.level) + ' ' + strain_letters(contract.strain, letters);
    return contract.doubling == Doubling::none ? bid : bid + ' ' + QString(doubles(contract), 'X');
}

// Reads as far as it can and reports no failure: "+1" is 1, and a text without a leading number is
// 0. What follows the number is ignored.
int parse_result(QStringView text)
{
    constexpr qsizetype sign_and_two_digits = 3;
    text = text.trimmed();
    qsizetype end = text.startsWith(u'+') || text.startsWith(u'-') ? 1 : 0;
    while (end < std::min(text.size(), sign_and_two_digits) && text[end].isDigit())
        ++end;
    return text.first(end).toInt();
}

QString result_text(int result)
{
    return result == 0 ? "=" : QString::asprintf("%+d", result);
}

bool is_result_text(QStringView text)
{
    const int tricks = std::abs(parse_result(text));
    const bool has_sign = text.startsWith(u'+') || text.startsWith(u'-');
    return text.startsWith(u'=') || (has_sign && tricks >= 1 && tricks <= book_tricks + highest_level);
}

// A contract at level 4 allows results from -10 to +3.
bool is_possible_result(const Contract& contract, int result)
{
    const int tricks = contract.level + book_tricks + result;
    return tricks >= 0 && tricks <= book_tricks + highest_level;
}

bool is_possible_result(const Contract& contract, QStringView result)
{
    // The text has to be checked first: an unreadable one would parse as 0, which every contract
    // allows.
    return is_result_text(result) && is_possible_result(contract, parse_result(result));
}

int resu(const Contract& contract, int result, bool vulnerable)
{
    return result < 0 ? -undertrick_penalty(contract, -result, vulnerable) : made_score(contract, result, vulnerable);
}

// Vulnerability is that of declarer's side, and the sign turns when East or West declared.
int north_south_score(const Contract& contract, Seat declarer, int result, int board)
{
    const Side side = side_of(declarer);
    const int score = resu(contract, result, is_vulnerable(board, side));
    return side == Side::north_south ? score : -score;
}

int imps(int difference)
{
    // Counts the thresholds that the difference reaches: 10 gives 0, 40 gives 1 and 41 gives 2.
    // From 3991 on it stays at 24.
    const auto worth = static_cast<int>(std::ranges::upper_bound(imp_scale, std::abs(difference)) - imp_scale.begin());
    return difference < 0 ? -worth : worth;
}

const std::vector<PossibleScore>& posibres()
{
    // Built on the first call and kept until the program ends, so the reference stays valid.
    static const std::vector<PossibleScore> rows = getres();
    return rows;
}

bool is_legal_score(int score, int board)
{
    const auto declared_by = [board](Side side, int own_score) {
        return std::ranges::any_of(posibres(), [&](const PossibleScore& row) {
            return row.score == own_score && row.val == is_vulnerable(board, side);
        });
    };
    // The same score may come from either side as declarer, each with its own vulnerability.
    // East-West's rows hold their own scores, hence the negated value.
    return score == 0 || declared_by(Side::north_south, score) || declared_by(Side::east_west, -score);
}

} // namespace kovelmar
