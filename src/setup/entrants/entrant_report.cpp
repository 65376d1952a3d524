/*
 * Turns entrant lines into the values of the printed list: one row for each line with a name, plus
 * a title and flags for the form. The caller's order of lines is kept, and so is each line's own
 * `id`, so the printed ids may have gaps.
 */
#include "setup/entrants/entrant_report.h"

#include "core/club.h"
#include "core/formats.h"
#include "core/heading.h"
#include "setup/entrants/entrant_list.h"
#include "tournament/session.h"

namespace kovelmar::setup {

print::Report entrant_report(const Group& group, const std::vector<TeilnehmRow>& lines)
{
    const auto unless_zero = [](int number) { return number > 0 ? QString::number(number) : QString(); };
    print::Rows rows;
    for (const TeilnehmRow& line : lines) {
        if (line.name1.isEmpty() && line.name2.isEmpty())
            continue;
        // A number or table of 0 prints as blank. The direction is blank too without a table,
        // since `ns` is then just false and would print as "OW".
        rows << print::Values{{"id", line.id},
                              {"name1", line.name1},
                              {"geld1", format_number(line.geld1, 2)},
                              {"name2", line.name2},
                              {"geld2", format_number(line.geld2, 2)},
                              {"p_nummer", unless_zero(line.p_nummer)},
                              {"t_nummer", unless_zero(line.t_nummer)},
                              {"richtung", line.t_nummer == 0 ? ""
                                           : line.ns          ? "NS"
                                                              : "OW"}};
    }

    const TurnierRow turnier = group.row();
    // The total comes from the whole group, not from `lines`, so money on a line without names
    // counts as well.
    const QString e_titel = pr_titel(group.club().basics(), turnier) +
                            "   Dateiname:" + entrants_table_name(group.session().db_id()) +
                            ".dbf\nGesamteinnahmen: " + format_number(total_table_money(group), 2) + " €";
    return {"teilnehm",
            {{"e_titel", e_titel},
             {"gruppe", group.gruppe()},
             {"teams", turnier.t_form == Form::teams},
             {"individual", turnier.t_form == Form::individual},
             {"rows", rows}}};
}

} // namespace kovelmar::setup
