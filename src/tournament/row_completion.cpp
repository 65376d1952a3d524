/*
 * Applies the completion step kept by the tournament to one group or to all, and reports whether
 * rows changed.
 */
#include "tournament/row_completion.h"

#include "tournament/tournament.h"

namespace kovelmar {

bool bring_rows_whole(Group& group)
{
    const RowCompletion& complete = group.tournament().row_completion();
    // No step set means nothing changed.
    return complete && complete(group);
}

bool bring_rows_whole(Tournament& tournament)
{
    bool changed = false;
    // The call stands first, so that an earlier change does not skip the remaining groups.
    for (Group* group : tournament.groups())
        changed = bring_rows_whole(*group) || changed;
    return changed;
}

} // namespace kovelmar
