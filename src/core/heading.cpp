#include "core/heading.h"

#include "core/formats.h"
#include "core/tables/basics.h"
#include "core/tables/turnier.h"

namespace kovelmar {
namespace {

QString event_name(Form form)
{
    if (form == Form::pairs)
        return "Paarturnier";
    return form == Form::teams ? "Teamturnier" : "Individualturnier";
}

} // namespace

QString pr_titel(const BasicsRow& basics, const TurnierRow& turnier, HeadingFor subject)
{
    QString heading = event_name(turnier.t_form) + " am " + format_date(turnier.datum);
    if (basics.bridgemate)
        heading += " von " + turnier.start_zeit.trimmed() + " bis " + turnier.end_zeit.trimmed() + " Uhr";
    heading += "  Turnierleitung: " + turnier.leiter.trimmed() + '\n';
    if (subject == HeadingFor::overall_result)
        return heading;
    return heading + QString("Tische: %1   Runden: %2   Boards: %3   Movement: %4")
                         .arg(format_number((turnier.teilnehmer + 1) / 4.0))
                         .arg(turnier.runden)
                         .arg(turnier.bpr * turnier.runden)
                         .arg(turnier.movement.trimmed());
}

} // namespace kovelmar
