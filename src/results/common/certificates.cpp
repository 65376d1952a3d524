/*
 * Turns a ranking into the values for the layout "urkunde1": one row in `urkunde` for each line
 * placed first to third, and around them the tournament's data with wording that depends on its
 * form.
 */
#include "results/common/certificates.h"

#include "core/formats.h"
#include "core/tables/turnier.h"

#include <algorithm>

namespace kovelmar::results {
namespace {

constexpr int last_honoured_place = 3;

struct Wording {
    QString errang;
    QString wobei; ///< Stands in for a missing name of the tournament.
    QString von;
};

Wording wording_for(Form form)
{
    if (form == Form::teams)
        return {"errang das Team", "", "Teams"};
    if (form == Form::individual)
        return {"errang", "Individualturnier", "Spielern"};
    return {"errang das Paar", "Paarturnier", "Paaren"};
}

} // namespace

std::optional<print::Report> certificates(const TurnierRow& turnier, std::vector<Placed> ranking)
{
    const Wording wording = wording_for(turnier.t_form);
    // Lines that share a place keep the order they had in the ranking.
    std::ranges::stable_sort(ranking, {}, &Placed::platz);

    print::Rows urkunde;
    for (const Placed& line : ranking) {
        if (line.platz < 1 || line.platz > last_honoured_place)
            continue;
        // Two lines on place 2 among twelve pairs each read "einen 2. Platz von 12 Paaren", a
        // single one "den 2. Platz von 12 Paaren". The total counts lines without a place too.
        const bool geteilt = std::ranges::count(ranking, line.platz, &Placed::platz) > 1;
        const QString cplatz =
            QString("%1 %2. Platz von %3 ").arg(geteilt ? "einen" : "den").arg(line.platz).arg(ranking.size());
        urkunde << print::Values{{"paar", line.paar}, {"cplatz", cplatz + wording.von}};
    }
    if (urkunde.isEmpty())
        return std::nullopt;

    // A name of blanks counts as missing. For teams the substitute is empty as well.
    const QString t_name = turnier.t_name.trimmed();
    return print::Report{"urkunde1",
                         {{"t_name", t_name.isEmpty() ? wording.wobei : t_name},
                          {"leiter", turnier.leiter.trimmed()},
                          {"datum", format_date(turnier.datum)},
                          {"errang", wording.errang},
                          {"urkunde", urkunde}}};
}

} // namespace kovelmar::results
