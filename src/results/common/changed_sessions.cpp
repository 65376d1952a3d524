/*
 * Collects the counted groups whose results changed since their ranking, asks about them, and then
 * takes in what arrived during the question. Each round builds its list anew, and an answer holds
 * only if nothing arrived while it was given.
 */
#include "results/common/changed_sessions.h"

#include "core/dialogs.h"
#include "tournament/ranked_on.h"
#include "tournament/row_completion.h"
#include "tournament/session.h"

#include <QStringList>

namespace kovelmar::results {

std::vector<Group*> groups_to_rank_again(Dialogs& dialogs, const std::vector<Group*>& counted,
                                         const std::function<bool()>& still_open)
{
    for (;;) {
        // A window that what the phones brought whole has closed asks nothing: no answer would be followed.
        if (!still_open())
            return {};
        std::vector<Group*> changed;
        QStringList named;
        for (Group* group : counted) {
            if (changed_since_ranked(*group)) {
                changed.push_back(group);
                named << QString("Durchgang %1, Gruppe %2").arg(group->session().durchgang()).arg(group->gruppe());
            }
        }
        if (changed.empty())
            return {};
        const QString question =
            "Seit der letzten Auswertung wurden Ergebnisse geändert:\n" + named.join('\n') + "\nVorher neu auswerten?";
        const bool again = dialogs.ask(question, Answer::yes);
        bool arrived = false;
        // The call stands before `|| arrived`, since the other way round the groups after the
        // first one with news would be skipped.
        for (Group* group : counted)
            arrived = bring_rows_whole(*group) || arrived;
        // After an arrival the answer is dropped, be it yes or no, and the loop starts again with
        // `still_open`.
        if (!arrived)
            return again ? changed : std::vector<Group*>();
    }
}

} // namespace kovelmar::results
