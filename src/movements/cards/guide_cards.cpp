/*
 * Turns the rows of a movement into one guide card per pair or player, and the cards into the
 * values of a print report. The lines are first gathered by number, for the whole field at once;
 * then each number is checked against the wanted card and the named entrants, and its lines are
 * completed, sorted and moved into a card. Names are all or nothing: if the entrants do not fit
 * the movement, the cards carry numbers only.
 */
#include "movements/cards/guide_cards.h"

#include "engine/bridge.h"
#include "engine/comparison.h"
#include "engine/scoring/contract.h"
#include "movements/survey.h"

#include <algorithm>
#include <map>

namespace kovelmar::movements {
namespace {

using LinesByNumber = std::map<int, std::vector<GuideLine>>;

GuideLine player_line(const MovementRow& game, Seat seat, const GuideCardPlan& plan)
{
    const bool north_south = side_of(seat) == Side::north_south;
    const Seat partner = partner_of(seat);
    // For North or South `gegen` is East before West, such as "5/8"; for East or West it is North
    // before South.
    return {.runde = game.runde,
            .tischnr = game.tischnr,
            .richtung = seat_letter(seat),
            .mit = game.player(partner),
            .gegen = QString("%1/%2").arg(north_south ? game.e : game.n).arg(north_south ? game.w : game.s),
            .boards = boards_text(game.boardsatz, plan.boards_per_round, plan.firstboard)};
}

// Each row with a table adds a line for its four players in an individual and for its two pairs
// otherwise. The map keeps the numbers ascending, which is the order of cards without names.
LinesByNumber lines_by_number(const Movement& movement, const GuideCardPlan& plan)
{
    LinesByNumber lines;
    for (const MovementRow& game : movement) {
        if (game.tischnr <= 0)
            continue;
        if (plan.id.form == Form::individual) {
            for (const Seat seat : all_seats)
                lines[game.player(seat)].push_back(player_line(game, seat, plan));
        } else {
            for (const Side side : {Side::north_south, Side::east_west})
                lines[game.pair(side)].push_back(pair_line(game, side, plan.boards_per_round, plan.firstboard));
        }
    }
    // Seats and sides with number 0 have gathered lines like the others; without this they would
    // share a card of their own.
    lines.erase(0);
    return lines;
}

// Adds a line for each round in which the player has none: with games in rounds 1 and 3 of 3, one
// for round 2. Its table stays 0, which is what makes it a pause. The new lines go to the end, so
// the caller has to sort afterwards.
void add_pauses(std::vector<GuideLine>& lines, int rounds)
{
    for (int round = 1; round <= rounds; ++round) {
        if (std::ranges::count(lines, round, &GuideLine::runde) == 0)
            lines.push_back({.runde = round, .richtung = "-", .gegen = "-", .boards = "Pause"});
    }
}

/// Nobody, unless the field is the movement's. A sit-out pair or a rover may make a difference of one.
std::vector<TeilnehmRow> named_entrants(const GuideCardPlan& plan)
{
    std::vector<TeilnehmRow> named = plan.entrants;
    std::erase_if(named,
                  [&](const TeilnehmRow& line) { return line.p_nummer <= 0 || !line.is_complete(plan.id.form); });
    // With size 7, 13 to 15 named pairs fit; in an individual the count must equal the size.
    // `std::ssize` is signed, so the difference may drop below zero before `std::abs`.
    const bool fits = plan.id.form == Form::individual ? std::ssize(named) == plan.id.size
                                                       : std::abs(std::ssize(named) - 2 * plan.id.size) <= 1;
    return fits ? named : std::vector<TeilnehmRow>();
}

print::Values card_values(const GuideCard& card)
{
    print::Rows rows;
    for (const GuideLine& line : card.lines) {
        rows << print::Values{{"runde", line.runde},     {"tischnr", line.tischnr}, {"richtung", line.richtung},
                              {"mit", line.mit},         {"gegen", line.gegen},     {"boards", line.boards},
                              {"pause", line.is_pause()}};
    }
    const QString name = card.name2.isEmpty() ? card.name1 : card.name1 + " / " + card.name2;
    return {{"paarnr", card.number}, {"spieler", card.number}, {"name", name}, {"rows", rows}};
}

} // namespace

GuideLine pair_line(const MovementRow& game, Side side, int boards_per_round, int firstboard)
{
    return {.runde = game.runde,
            .tischnr = game.tischnr,
            .richtung = side == Side::north_south ? "NS" : "OW",
            .gegen = QString::number(game.pair(opponents(side))),
            .boards = boards_text(game.boardsatz, boards_per_round, firstboard)};
}

std::vector<GuideCard> guide_cards(const Movement& movement, const GuideCardPlan& plan)
{
    const bool individual = plan.id.form == Form::individual;
    const std::vector<TeilnehmRow> named = named_entrants(plan);

    std::vector<GuideCard> cards;
    for (auto& [number, lines] : lines_by_number(movement, plan)) {
        const auto entrant = std::ranges::find(named, number, &TeilnehmRow::p_nummer);
        // Once names are used, a number without a named entrant gets no card. Without names every
        // lookup fails, and the cards are kept all the same.
        if ((plan.justpaar > 0 && number != plan.justpaar) || (!named.empty() && entrant == named.end()))
            continue;
        if (individual)
            add_pauses(lines, plan.id.runden);
        std::ranges::stable_sort(lines, {}, &GuideLine::runde);

        // The map lives only as long as this loop, so its lines can be moved out instead of
        // copied.
        GuideCard& card = cards.emplace_back(GuideCard{.number = number, .lines = std::move(lines)});
        if (entrant != named.end()) {
            card.name1 = entrant->name1.trimmed();
            card.name2 = individual ? QString() : entrant->name2.trimmed();
        }
    }
    // Cards without names all compare as equal here, and the stable sort leaves them in the order
    // of their numbers.
    std::ranges::stable_sort(cards, collates_before, &GuideCard::name1);
    return cards;
}

print::Report guide_card_report(const std::vector<GuideCard>& cards, const MovementId& id, const QString& gruppe)
{
    print::Rows rows;
    for (const GuideCard& card : cards)
        rows << card_values(card);
    const QString layout = id.form == Form::individual ? "laufkarte_i" : is_mitchell(id) ? "laufkarte_m" : "laufkarte";
    return {layout, {{"cards", rows}, {"gruppe", gruppe}, {"typ", id.typ}, {"size", id.size}, {"runden", id.runden}}};
}

} // namespace kovelmar::movements
