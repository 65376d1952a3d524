/*
 * Prepares the values for three printed reports: the ranking list, the table of scores and the
 * private score cards. Rows come from the selection functions and rankings from the shown result,
 * and all three share one way of building the title. The cards take the most work: rows are first
 * sorted by pair, then each row is turned to the view of the side on which that pair sat.
 * Penalties travel as result rows at table 0, which is how the line of a card tells them from
 * played boards.
 */
#include "results/pairs/printouts.h"

#include "core/club.h"
#include "core/formats.h"
#include "core/heading.h"
#include "engine/scoring/contract.h"
#include "tournament/entrant_index.h"
#include "tournament/tournament.h"
#include "ui/score_table.h"

#include <algorithm>

namespace kovelmar::results {
namespace {

// Matchpoints count as the usual case and get no suffix; a method that is neither matchpoints nor
// cross-IMPs is labelled as Butler.
QString scoring_suffix(Method method)
{
    if (method == Method::matchpoints)
        return {};
    return method == Method::cross_imps ? " (IMPs accross the field)" : " (Butler)";
}

QString e_titel(const Group& group, const ShownResult& shown, const QString& addition)
{
    const TurnierRow turnier = group.row();
    return pr_titel(group.club().basics(), turnier, shown.ges_ergeb ? HeadingFor::overall_result : HeadingFor::group) +
           addition + scoring_suffix(turnier.method());
}

QString side_letters(Side side)
{
    return side == Side::north_south ? "NS" : "OW";
}

// With dbl_boards the section letter goes in front, so that pair 3 of section B reads B3 and is
// not confused with a pair 3 of another section.
QString shown_number(const TurnierRow& turnier, EntrantId entrant)
{
    return (turnier.dbl_boards ? letter_of(entrant.section) : "") + QString::number(entrant.p_nummer);
}

/// Sorts result rows by the pairs that played them, and writes each pair's card.
class PrivateScores {
public:
    PrivateScores(Group& group, const ShownResult& shown)
        : group_(group), shown_(shown), turnier_(group.row()), entrants_(group.session()),
          top_(turnier_.method() == Method::matchpoints ? turnier_.maxmps : 0)
    {
    }

    // The cards follow the order of the map's keys: by section, then by pair number.
    print::Values values(const RowSelection& selection) const
    {
        print::Rows cards;
        for (const auto& [pair, rows] : cu_priv(selection))
            cards << card(pair, rows);
        return {{"cards", cards},
                {"maxmps", top_},
                {"imps", top_ == 0},
                {"e_titel", e_titel(group_, shown_, QString("   Id: %1").arg(turnier_.id))}};
    }

private:
    using RowsByPair = std::map<EntrantId, std::vector<ResultRow>>;

    static const QString& remark(const ResultRow& row, Side side)
    {
        return side == Side::north_south ? row.rem_ns : row.rem_ew;
    }

    // Decides for one side of a row, so a board may count for one pair and not for the other. A
    // board that was not played stays if this side has a remark, since the remark is printed in
    // place of the score. Where no line is set, `value_or` falls back to the side itself and both
    // sides pass.
    bool belongs_on_card(const ResultRow& row, Side side) const
    {
        const Group* own = group_.session().group(row.section);
        const bool sits_out = own && own->aussetzpaar() == row.pair(side);
        const bool is_void = row.contract == not_played && remark(row, side).isEmpty();
        return row.pair(side) > 0 && !sits_out && !is_void && shown_.line.value_or(side) == side;
    }

    RowsByPair cu_priv(const RowSelection& selection) const
    {
        RowsByPair by_pair;
        // Only the entrant is handed on, so a chosen round or board does not shorten a card.
        for (const ResultRow& row : selected_rows(group_, {.entrant = selection.entrant})) {
            for (const Side side : {Side::north_south, Side::east_west}) {
                const EntrantId pair{row.section, row.pair(side)};
                // The rows of a selected pair also hold its opponents; this comparison keeps them
                // from getting cards of their own.
                if (selection.entrant.value_or(pair) == pair && belongs_on_card(row, side))
                    by_pair[pair].push_back(row);
            }
        }
        for (ResultRow& penalty : penals(group_)) {
            // `penals` leaves the bare percentage in the remark, and the card prints it where the
            // score would stand.
            penalty.rem_ns += '%';
            // `find` is used rather than the index operator, so a penalty never creates a card for
            // a pair that has no boards on one.
            if (const auto card = by_pair.find({penalty.section, penalty.pairns}); card != by_pair.end())
                card->second.push_back(penalty);
        }
        // Sorting waits until the penalties are in, so by board and round a penalty for board 7 in
        // round 2 lands right after the result of that board and round.
        for (auto& [pair, rows] : by_pair)
            sort_rows(rows, selection.order);
        return by_pair;
    }

    print::Values card(EntrantId pair, const std::vector<ResultRow>& rows) const
    {
        print::Rows lines;
        for (const ResultRow& row : rows)
            lines << line(row, row.pairns == pair.p_nummer ? Side::north_south : Side::east_west);
        print::Values card{{"pair", shown_number(turnier_, pair)},
                           {"names", entrants_.names(pair.section, pair.p_nummer, Form::pairs)},
                           {"rows", lines}};
        // Looks in the session's own ranking even while an overall result is shown. A pair that is
        // not found there gets no "ranked" entry.
        for (const ErgebnisRow& ranked : shown_.ergebnis_p) {
            if (EntrantId{section_of(ranked.gruppe), ranked.paarnr} == pair) {
                card["ranked"] = print::Values{{"platz", ranked.platz},
                                               {"punkte", format_number(ranked.punkte, 1)},
                                               {"prozent", format_number(ranked.prozent, 1)},
                                               {"cps", ranked.cps}};
            }
        }
        return card;
    }

    print::Values line(const ResultRow& row, Side side) const
    {
        const bool is_ns = side == Side::north_south;
        const int oppo = row.pair(opponents(side));
        const int resval = is_ns ? row.resval_ns : row.resval_ew;
        const double mps = is_ns ? row.mps_ns : row.mps_ew;
        const bool is_penalty = row.table == 0;
        // A zero is left blank, so the score appears only with the side whose value is set.
        const QString score = resval == 0 ? QString() : QString::number(resval);
        return {{"board", row.board},
                {"round", row.round},
                {"pairdir", is_penalty ? QString() : side_letters(side)},
                {"oppo", oppo > 0 ? QString::number(oppo) : QString()},
                {"opponents", entrants_.names(row.section, oppo, Form::pairs)},
                {"contract", printed_contract(row)},
                {"score", remark(row, side).isEmpty() ? score : remark(row, side)},
                {"mps", row.is_open() ? QString() : format_number(mps, 1)},
                {"share", top_ == 0 || is_penalty || row.is_open() ? QString() : format_number(100 * mps / top_)}};
    }

    Group& group_;
    const ShownResult& shown_;
    // Must stay above `top_`, whose initialiser reads it: members are initialised in the order of
    // their declaration.
    TurnierRow turnier_;
    EntrantIndex entrants_;
    int top_;
};

} // namespace

QString overall_caption(const Group& group)
{
    return QString("Ergebnis nach %1 Durchgängen").arg(group.tournament().sessions().size());
}

print::Report ranking_list(const Group& group, const ShownResult& shown)
{
    const TurnierRow turnier = group.row();
    print::Rows rows;
    for (const ErgebnisRow& line : shown.foremost()) {
        rows << print::Values{{"platz", line.platz},
                              {"paarnr", shown_number(turnier, {section_of(line.gruppe), line.paarnr})},
                              {"paar", line.paar},
                              {"prozent", format_number(line.prozent, 1)},
                              {"punkte", format_number(line.punkte, 1)},
                              {"runden", line.runden},
                              {"cps", line.cps == 0 ? QString() : QString::number(line.cps)}};
    }
    const bool overall = shown.ges_ergeb.has_value();
    // The group is named only where the session has others to confuse it with. With dbl_boards the
    // letter before each pair number already tells them apart, and an overall result carries no
    // group name.
    const bool one_of_several = !overall && !turnier.dbl_boards && group.session().groups().size() > 1;
    return {"ergebnisliste",
            {{"e_titel", e_titel(group, shown, overall ? overall_caption(group) : QString())},
             {"t_name", turnier.t_name.trimmed()},
             {"gruppe", one_of_several ? turnier.gruppe : QString()},
             {"linie", shown.line && !overall ? side_letters(*shown.line) : QString()},
             {"overall", overall},
             {"individual", turnier.t_form == Form::individual},
             {"imps", turnier.method() != Method::matchpoints},
             {"rows", rows}}};
}

print::Report score_table(Group& group, const ShownResult& shown, const RowSelection& selection)
{
    std::vector<ResultRow> db_druck = selected_rows(group, selection);
    if (const std::vector<ResultRow> penalties = penals(group, selection.entrant); !penalties.empty()) {
        // An empty row sets the penalties apart from the results. They are narrowed to the chosen
        // entrant but not to a chosen round or board, and stay below the results whatever the
        // order.
        db_druck.emplace_back();
        db_druck.insert(db_druck.end(), penalties.begin(), penalties.end());
    }
    return scores_report(group, db_druck,
                         e_titel(group, shown, QString("   Dateiname: play_%1.dbf").arg(group.turnierid())));
}

print::Report private_score_cards(Group& group, const ShownResult& shown, const RowSelection& selection)
{
    return {"privscore", PrivateScores(group, shown).values(selection)};
}

} // namespace kovelmar::results
