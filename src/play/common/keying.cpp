/*
 * Turns what the director types into the scores and contracts that are stored, and checks results
 * against contracts. A number beyond the limits becomes 0 unless the scoring rules allow it on
 * this board. A contract comes back either as the text to store or as a refusal with its message.
 * Parsing and the scoring rules themselves lie in the engine's functions.
 */
#include "play/common/keying.h"

#include "core/dialogs.h"
#include "core/tables/basics.h"
#include "engine/comparison.h"

#include <QApplication>

namespace kovelmar::play {
namespace {

constexpr int lowest_score = -7600;
constexpr int highest_made_score = 3160;
constexpr int tens = 10;

QString strain_list(Letters letters)
{
    if (letters == Letters::english)
        return "S,H,D,C,NT,PASS,NG";
    return "P für Pik\nC für Coer\nK für Karo\nT für Treff\nSA für Sans Atout\nPASS\nNG für Nicht gespielt";
}

bool is_within_range(int score)
{
    return score >= lowest_score && score <= highest_made_score;
}

} // namespace

int keyed_score(int typed, int board)
{
    // 42 becomes 420 and 316 becomes 3160, but 317 stays 317. A score of 100 is therefore typed as
    // 10, since 100 would become 1000.
    const bool in_tens = typed >= lowest_score / tens && typed <= highest_made_score / tens;
    return score_within_range(in_tens ? typed * tens : typed, board);
}

int score_within_range(int score, int board)
{
    // The board matters only beyond the limits; a number within them passes even if no contract
    // gives it.
    return is_within_range(score) || is_legal_score(score, board) ? score : 0;
}

int east_west_score_within_range(int score, int board)
{
    // The limits apply to the score as it stands. Only the question about the contract turns the
    // sign, since is_legal_score is asked from the side of North-South.
    return is_within_range(score) || is_legal_score(-score, board) ? score : 0;
}

void report_illegal_score(Dialogs& dialogs, int score)
{
    QApplication::beep();
    dialogs.tell(QString("%1 ist kein gültiger Score in dieser Gefahrenlage.").arg(score), Icon::warning);
}

Letters keying_letters(const BasicsRow& basics)
{
    return begins_with(basics.language, "EN") ? Letters::english : Letters::german;
}

std::variant<QString, ContractRefusal> keyed_contract(const QString& typed, Letters letters)
{
    const QString text = typed.trimmed().toUpper();
    // An empty cell is a valid entry and is stored as such.
    if (text.isEmpty())
        return text;
    // Comes before the level is read, since these words begin with no digit. A longer text that
    // begins with one of them is cut to the word.
    for (const QString& word : {passed_out, not_played}) {
        if (text.startsWith(word))
            return word;
    }

    // digitValue() gives -1 for anything but a digit.
    const int level = text.front().digitValue();
    if (level < 0)
        return ContractRefusal{"Ungültiger Kontrakt: Nur PASS oder NG (nicht gespielt) oder z.B. 1 T für 1 Treff"};
    // A lone digit may still become a contract, so this refusal is marked unfinished and the cell
    // keeps it.
    if (text.size() == 1)
        return ContractRefusal{"Ungültiger Kontrakt: Bitte Reizwert und Farbe angeben: z.B. 3 SA", true};
    if (level < 1 || level > highest_level)
        return ContractRefusal{"Fehler, Kontrakt nicht gültig. Eingabe z.B. 1 P oder 3 SA oder 7 C"};

    const std::optional<Contract> contract = parse_contract(text, letters);
    if (!contract)
        return ContractRefusal{"Fehler, Kontrakt nicht gültig. Nur \n" + strain_list(letters)};
    // English letters are translated for storage. German ones are only brought to one form: an
    // accepted "3SA" is stored as "3 SA".
    if (letters == Letters::english)
        return contract_text(*contract);
    return QString(text.first(1) + ' ' + text.sliced(1).trimmed());
}

bool is_keyed_result(const QString& typed)
{
    return is_result_text(typed);
}

bool fits_contract(const QString& contract, const QString& result)
{
    const std::optional<Contract> parsed = parse_contract(contract);
    // The order protects the last call: it needs a parsed contract and a result that is not empty.
    return !parsed || result.isEmpty() || is_possible_result(*parsed, parse_result(result));
}

} // namespace kovelmar::play
