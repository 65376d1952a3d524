#pragma once

#include "engine/bridge.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace kovelmar {

/// Stored results use the German letters (T, K, C, P, SA; East is O), terminals and PBN the English ones.
enum class Letters { german, english };

enum class Doubling { none, doubled, redoubled };

/// The strains as they rank in the auction, lowest first.
inline constexpr std::array bidding_order{Strain::clubs, Strain::diamonds, Strain::hearts, Strain::spades,
                                          Strain::no_trump};

/// The tricks that declarer must win before the first one counts towards the contract.
inline constexpr int book_tricks = 6;
inline constexpr int highest_level = 7;

/// What `contract` holds for a board that was passed out, and for one that was not played.
inline const QString passed_out = QStringLiteral("PASS");
inline const QString not_played = QStringLiteral("NG");

struct Contract {
    int level = 1;
    Strain strain = Strain::clubs;
    Doubling doubling = Doubling::none;

    bool operator==(const Contract&) const = default;
};

QString strain_letters(Strain strain, Letters letters = Letters::german);
QString seat_letter(Seat seat, Letters letters = Letters::german);

/// The strain that begins with the first letter of `text`, in either case. German "S" is no trump.
std::optional<Strain> parse_strain(QStringView text, Letters letters = Letters::german);

/// "N", "S", "W", and East as "O" or "E".
std::optional<Seat> parse_seat(QStringView text);

/// Reads a level from 1 to 7, a strain and up to two X, in either case and with or without blanks: "4 P", "3sax".
/// Anything else, such as "PASS", is no contract.
std::optional<Contract> parse_contract(QStringView text, Letters letters = Letters::german);

/// "4 P", "3 SA X", "2 C XX".
QString contract_text(const Contract& contract, Letters letters = Letters::german);

/// The tricks over or under the contract in "+1" or "-2"; "=" and an empty text are 0.
int parse_result(QStringView text);

/// "=", "+1", "-2".
QString result_text(int result);

/// "=", or a sign and 1 to 13 tricks: what a result may read.
bool is_result_text(QStringView text);

/// Whether declarer can end with this many tricks over or under the contract: between none and all thirteen.
bool is_possible_result(const Contract& contract, int result);

/// Whether `result` reads as a result and declarer can end with it: what a table's result must be to be stored.
bool is_possible_result(const Contract& contract, QStringView result);

/// The score of the declaring side, negative when `result` is.
int resu(const Contract& contract, int result, bool vulnerable);

/// What `resval_ns` holds for this contract on this board.
int north_south_score(const Contract& contract, Seat declarer, int result, int board);

/// The IMPs that a difference of two scores is worth, with the sign of the difference.
int imps(int difference);

/// The smallest difference that is worth 1, 2, ... 24 IMPs.
inline constexpr std::array imp_scale{11,  41,  81,   121,  161,  211,  261,  311,  361,  421,  491,  591,
                                      741, 891, 1091, 1291, 1491, 1741, 1991, 2241, 2491, 2991, 3491, 3991};

/// A score that some contract gives its declarer.
struct PossibleScore {
    int score = 0;
    bool val = false;  ///< Declarer is vulnerable.
    bool fall = false; ///< The contract went down.
};

/// Every result of every contract, vulnerable and not.
const std::vector<PossibleScore>& posibres();

/// No board scores more: seven no trump, redoubled and vulnerable, without a trick.
inline constexpr int highest_score = 7600;

/// Whether North-South can have this score on this board, whoever declared. 0 is the score of a passed-out board.
bool is_legal_score(int score, int board);

} // namespace kovelmar
