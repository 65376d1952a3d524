/*
 * Saves the score table under a numbered name in the club's data folder; an xbase error ends in a
 * notice here and does not reach the caller.
 */
#include "play/common/score_backup.h"

#include "core/club.h"
#include "xbase/error.h"

namespace kovelmar::play {

void write_score_backup(Club& club, xbase::TableFile& scores, int number)
{
    const QString name = QString("backup%1.dbf").arg(number);
    try {
        scores.save_as(club.data().datapath() + name);
    } catch (const xbase::Error&) {
        club.dialogs().notice("Die Sicherung " + name + " konnte nicht geschrieben werden.");
    }
}

} // namespace kovelmar::play
