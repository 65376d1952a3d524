/*
 * Adds the names of pairs that play to the tournament's paarung table, once per spielertab. The
 * stored rows are first read into a set of keys, then each real pair of the session is offered to
 * that set, and the new ones are appended in one call. Starting a group again therefore adds no
 * pair twice.
 */
#include "setup/start/partnerships.h"

#include "core/tables/paarung.h"
#include "engine/comparison.h"
#include "tournament/field.h"
#include "tournament/pairs/newcomers.h"
#include "tournament/tournament.h"

#include <set>

namespace kovelmar::setup {
namespace {

/// The same for both orders of the names.
std::pair<QString, QString> partnership_key(const QString& name1, const QString& name2)
{
    // "Meier " with "Adam" and "adam" with "Meier" both give ("adam", "meier"). The braces are
    // needed: minmax over a list returns values, while its two-argument form would return
    // references to temporaries.
    return std::minmax({name1.trimmed().toCaseFolded(), name2.trimmed().toCaseFolded()});
}

bool is_real_pair(const TeilnehmRow& line)
{
    // Numbers from rover_pair upwards and placeholder names are no partnerships. A pair without a
    // number yet still counts.
    return line.is_complete(Form::pairs) && line.p_nummer < rover_pair && !begins_with(line.name1, rover_name) &&
           !begins_with(line.name1, latecomer_name) && !begins_with(line.name2, latecomer_name);
}

} // namespace

void remember_partnerships(Group& group)
{
    if (group.row().gastmodus)
        return;

    xbase::Table<PaarungRow>& paarung = group.tournament().paarung();
    const QString spielertab = group.tournament().spielertab();
    std::set<std::pair<QString, QString>> known;
    for (const PaarungRow& row : paarung.rows()) {
        if (same_text(row.spielertab, spielertab))
            known.insert(partnership_key(row.name1, row.name2));
    }

    std::vector<PaarungRow> added;
    for (const TeilnehmRow& line : group.session().teilnehm().select(is_real_pair)) {
        // second is false for a stored pair and also for one met earlier in this loop.
        if (known.insert(partnership_key(line.name1, line.name2)).second)
            added.push_back({.name1 = line.name1, .name2 = line.name2, .spielertab = spielertab});
    }
    paarung.append_all(added);
}

} // namespace kovelmar::setup
