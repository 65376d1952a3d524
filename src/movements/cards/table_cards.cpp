/*
 * Builds the table cards of a movement and turns them into print values. The rows are sorted by
 * table and round and cut into one card per table; each card is then completed by form. Teams get
 * shuffling marks, the tables of their visits and a mark for shared boards. Pairs and individuals
 * get a note on board exchanges and, unless the plan leaves them out, texts that send each seat to
 * its next table.
 */
#include "movements/cards/table_cards.h"

#include "engine/comparison.h"
#include "movements/cards/seat_texts.h"
#include "movements/survey.h"

#include <QStringList>

#include <algorithm>

namespace kovelmar::movements {
namespace {

constexpr int most_rounds_in_full_size = 26;

// Groups the exchanges of one table by the other table involved, one line each. Sharing with table
// 3 in rounds 1 and 4 gives "Boards in den Runden 1,4 im Austausch mit Tisch 3". The rounds are
// left out if there is a single partner and it shares in all of them.
QString exchange_note(const std::vector<BoardExchange>& exchanges, int table, int rounds)
{
    using Partner = std::pair<int, QStringList>;
    std::vector<Partner> partners;
    for (const BoardExchange& exchange : exchanges) {
        if (exchange.t1 != table && exchange.t2 != table)
            continue;
        const int other = exchange.t1 == table ? exchange.t2 : exchange.t1;
        const auto known = std::ranges::find(partners, other, &Partner::first);
        (known != partners.end() ? *known : partners.emplace_back(other, QStringList())).second
            << QString::number(exchange.ru);
    }

    QStringList lines;
    for (const auto& [other, shared] : partners) {
        const bool always = partners.size() == 1 && shared.size() == rounds;
        const QString when = (shared.size() > 1 ? " in den Runden " : " in  Runde ") + shared.join(',');
        lines << "Boards" + (always ? QString() : when) + QString(" im Austausch mit Tisch %1").arg(other);
    }
    return lines.join('\n');
}

// Marks a line if a pair from the line before has changed sides: after 8 against 1, a round with 1
// as North-South is turned. The lines must be in order of rounds, and the first one has nothing to
// be compared with.
void mark_turns(TableCard& card)
{
    for (std::size_t index = 1; index < card.lines.size(); ++index) {
        const MovementRow& before = card.lines[index - 1].game;
        TableLine& line = card.lines[index];
        line.turned = before.ns == line.game.ew || before.ew == line.game.ns;
    }
}

void add_seat_texts(TableCard& card, const Movement& movement, const TableCardPlan& plan)
{
    for (const Seat seat : all_seats) {
        const SeatText told = plan.id.form == Form::individual
                                  ? SeatText{makegoi(movement, card.tischnr, seat)}
                                  : makego(movement, card.tischnr, seat, plan.scram_nach, plan.hamm_nach);
        card.gehtan[seat] = told.text;
        // One seat with several destinations is enough to mark the card. In an individual the mark
        // stays unset.
        card.has_several_destinations |= told.has_several_destinations;
    }
}

// The order of the tests matters: round 1 is settled first for a `typ` without "OMI", so the "?"
// for odd rounds appears in round 1 only if the `typ` contains it.
QString shuffle_mark(const QString& typ, int round)
{
    const bool dealt_at_the_table = !typ.contains("OMI", Qt::CaseInsensitive);
    if (round == 1 && dealt_at_the_table)
        return "Ja";
    if (begins_with(typ, "RR AWLM Erw.") && round % 2 == 1)
        return "?";
    return begins_with(typ, "RR para") && dealt_at_the_table ? "Ja" : "Nein";
}

/// Empty unless the team is a guest at exactly one table in that round.
QString table_visited(const Movement& movement, int round, int team)
{
    const auto visit = [&](const MovementRow& game) { return game.runde == round && game.ew == team; };
    // A team that visits two tables in one round gets no entry, as a single number could not name
    // both.
    if (std::ranges::count_if(movement, visit) != 1)
        return {};
    return QString::number(std::ranges::find_if(movement, visit)->tischnr);
}

void complete_team_card(TableCard& card, const Movement& movement, const QString& typ)
{
    for (TableLine& line : card.lines) {
        const MovementRow& game = line.game;
        line.mischen = shuffle_mark(typ, game.runde);
        // The home team is looked up as a guest in the same round, the guest team in the next one.
        // After the last round the second lookup finds nothing and stays empty.
        line.ewgoto = table_visited(movement, game.runde, game.ns);
        line.ewnexttab = table_visited(movement, game.runde + 1, game.ew);
        const auto shares_boards = [&](const MovementRow& other) {
            // Without the last condition each row would match itself, and every line would get an
            // "A".
            return other.runde == game.runde && other.boardsatz == game.boardsatz && other.ns != game.ns;
        };
        if (std::ranges::any_of(movement, shares_boards)) {
            line.boards += " A";
            card.boardtausch = "Ein 'A' hinter den Boards heißt:\nSie spielen die Boards im Austausch\n"
                               "mit dem Tisch Ihrer Komplementäre.";
        }
    }
}

QString movementtext(const MovementId& id)
{
    if (id.form == Form::pairs)
        return is_mitchell(id) ? "Mitchell" : "Howell " + id.typ;
    return id.form == Form::individual ? "Individual" : id.typ;
}

} // namespace

std::vector<TableCard> table_cards(Movement movement, const TableCardPlan& plan)
{
    std::erase_if(movement, [](const MovementRow& game) { return game.tischnr <= 0; });
    // The loop below opens a new card whenever the table changes, so rows of one table must be
    // adjacent or it would get several cards. The order by round within a table is needed by
    // `mark_turns`.
    std::ranges::stable_sort(movement, {}, [](const MovementRow& game) { return std::pair(game.tischnr, game.runde); });

    std::vector<TableCard> cards;
    for (const MovementRow& game : movement) {
        if (cards.empty() || cards.back().tischnr != game.tischnr)
            cards.push_back({.tischnr = game.tischnr});
        cards.back().lines.push_back(
            {.game = game, .boards = boards_text(game.boardsatz, plan.boards_per_round, plan.firstboard)});
    }

    // A barometer passes no exchanges on, which leaves the note on every pairs or individual card
    // empty.
    const std::vector<BoardExchange> exchanges = plan.barometer ? std::vector<BoardExchange>() : dblti(movement);
    const std::vector<Stationary> sitting = stationary(movement, plan.id);
    for (TableCard& card : cards) {
        if (plan.id.form == Form::teams) {
            complete_team_card(card, movement, plan.id.typ);
            continue;
        }
        card.boardtausch = exchange_note(exchanges, card.tischnr, plan.id.runden);
        // Turns are marked only at a table with exactly one stationary entry.
        if (plan.id.form == Form::pairs && std::ranges::count(sitting, card.tischnr, &Stationary::tischnr) == 1)
            mark_turns(card);
        if (!plan.ohnemovement)
            add_seat_texts(card, movement, plan);
    }
    return cards;
}

QString table_card_layout(Form form)
{
    return form == Form::teams ? "t_karte_t" : form == Form::individual ? "t_karte_i" : "t_karte";
}

print::Values table_card_values(const TableCard& card, const MovementId& id)
{
    print::Rows rows;
    // The names are bound by position, so they must match the members of the line in number and
    // order. Swapping two members of the same type would still compile and would swap their
    // columns.
    for (const auto& [game, boards, turned, mischen, ewgoto, ewnexttab] : card.lines) {
        rows << print::Values{{"ruli", game.runde},   {"nsli", game.ns},    {"ewli", game.ew},
                              {"nli", game.n},        {"sli", game.s},      {"eli", game.e},
                              {"wli", game.w},        {"boli", boards},     {"turned", turned},
                              {"mischenli", mischen}, {"ewgotoli", ewgoto}, {"ewnexttab", ewnexttab}};
    }
    return {{"ctischnr", card.tischnr},
            {"rows", rows},
            {"movementtext", movementtext(id)},
            {"boardtausch", card.boardtausch},
            {"fontsize", id.runden > most_rounds_in_full_size ? 12 : 13}};
}

} // namespace kovelmar::movements
