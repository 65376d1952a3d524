/*
 * Describes one tournament in a line for the label under the club-point list, looked up by id at
 * each click; an unknown id gives an empty text.
 */
#include "ui/cpsheader.h"

#include "core/club.h"
#include "core/formats.h"
#include "tournament/tournament_list.h"

namespace kovelmar {

QString cpsheader::detail(int turnier_id) const
{
    const auto row = club_.data().turnier().find([&](const TurnierRow& each) { return each.id == turnier_id; });
    if (!row)
        return {};
    return QString("%1turnier %2 am %3 Gr.:%4 Faktor:%5")
        .arg(form_name(row->t_form), row->t_name.trimmed(), format_date(row->datum), row->gruppe,
             format_number(row->cp_faktor));
}

} // namespace kovelmar
