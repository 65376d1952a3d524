#include "devices/result_report.h"

#include "core/dialogs.h"
#include "tournament/sections.h"

namespace kovelmar {

void report_result_fault(Dialogs& dialogs, const QString& fault, const ResultPlace& place)
{
    const QString where = QString("Gruppe %1, Tisch %2, Runde %3, Board %4")
                              .arg(letter_of(place.section))
                              .arg(place.table)
                              .arg(place.round)
                              .arg(place.board);
    dialogs.showtop("Eingabefehler", fault + '\n' + where, true);
}

QString impossible_result_fault(const QString& contract, const QString& result)
{
    return QString("Fehler, Ergebnis nicht gültig: %1 %2").arg(contract, result).trimmed();
}

} // namespace kovelmar
