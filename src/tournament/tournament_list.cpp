/*
 * Lists the club's tournaments, asks before a new one is begun beside an unfinished one, and
 * deletes a tournament with what files and other tables keep of it. A tournament is a set of
 * `turnier` rows tied together by `zumturnier`, and the list shows only its key row, so
 * `repair_old_rows` has to run before rows without a group letter can appear there. Deletion
 * selects the rows once and takes them through the files, the shared tables and finally `turnier`
 * itself, because the earlier steps need their ids.
 */
#include "tournament/tournament_list.h"

#include "core/club.h"
#include "core/tables/clubpunkte.h"
#include "core/tables/deals.h"
#include "core/tables/poscon.h"
#include "core/tables/strafscore.h"
#include "engine/comparison.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <variant>

namespace kovelmar {
namespace {

// The id alone does not decide: the rows of a deleted tournament keep their id and are blank
// otherwise, and they must stay out of the list.
bool is_key_row(const TurnierRow& row)
{
    return row.id > 0 && row.durchgang == 1 && same_text(row.gruppe, u"A");
}

// A variant compares by the type it holds before it compares values. The type depends on `order`
// alone, so within one sort the values decide.
std::variant<int, QDate, QString> sort_key(const TurnierRow& row, ListOrder order)
{
    switch (order) {
    case ListOrder::id:
        break;
    case ListOrder::t_form:
        return static_cast<int>(row.t_form);
    case ListOrder::datum:
        return row.datum;
    case ListOrder::teilnehmer:
        return row.teilnehmer;
    case ListOrder::runden:
        return row.runden;
    case ListOrder::movement:
        return collation_key(row.movement);
    case ListOrder::gruppen:
        return row.gruppen;
    case ListOrder::dgaenge:
        return row.dgaenge;
    case ListOrder::t_name:
        return collation_key(row.t_name);
    case ListOrder::leiter:
        return collation_key(row.leiter);
    }
    return row.id;
}

/// Deletes the files whose name without its extension matches, in any case.
void delete_matching(const QString& folder, const QString& stem_pattern)
{
    // The raw string starts with the closing parenthesis of the group. The group makes both
    // anchors hold for each alternative: without it, `tn_7|play_7` would match tn_70.dbf too.
    const QRegularExpression pattern("^(" + stem_pattern + R"()\.[^.]+$)", QRegularExpression::CaseInsensitiveOption);
    for (const QString& name : QDir(folder).entryList(QDir::Files).filter(pattern)) {
        // The name is appended as it is, so `folder` has to end with a separator.
        if (QFile file(folder + name); !file.remove())
            throw Failure(
                QString("Die Datei %1 kann nicht gelöscht werden: %2").arg(file.fileName(), file.errorString()));
    }
}

} // namespace

QString form_name(Form t_form)
{
    return t_form == Form::pairs ? "Paar" : t_form == Form::teams ? "Team" : "Individual";
}

void TournamentList::repair_old_rows()
{
    // A row with id 7 and no `zumturnier` gets 7 and so becomes its own tournament. Rows that have
    // both values are left alone, so a second run changes nothing.
    auto& turnier = club_.data().turnier();
    turnier.change_where([](const TurnierRow& row) { return row.zumturnier == 0; },
                         [](TurnierRow& row) { row.zumturnier = row.id; });
    turnier.change_where([](const TurnierRow& row) { return row.gruppe.isEmpty(); },
                         [](TurnierRow& row) { row.gruppe = "A"; });
}

std::vector<TurnierRow> TournamentList::t_gruppe_a(ListOrder order) const
{
    std::vector<TurnierRow> rows = club_.data().turnier().select(is_key_row);
    // The sort must be stable, or tournaments of the same date could change places between two
    // calls.
    std::ranges::stable_sort(rows, {}, [order](const TurnierRow& row) { return sort_key(row, order); });
    return rows;
}

std::optional<TurnierRow> TournamentList::newest() const
{
    // Ordered by id, the last row has the highest one; `back` needs the check for an empty list.
    const std::vector<TurnierRow> rows = t_gruppe_a(ListOrder::id);
    return rows.empty() ? std::nullopt : std::optional(rows.back());
}

bool TournamentList::is_old_and_unfinished(const TurnierRow& key_row) const
{
    const auto is_later = [&](const TurnierRow& row) { return row.id > key_row.id; };
    return key_row.end_zeit.isEmpty() && club_.data().turnier().find(is_later);
}

bool TournamentList::confirm_new_tournament() const
{
    const QString really = " Wollen Sie wirklich ein neues Turnier beginnen?";
    Dialogs& dialogs = club_.dialogs();
    // A refusal here ends the matter without the second question. After a yes the second may still
    // follow, as it looks at deals and at earlier days too.
    if (one_is_running_today() &&
        !dialogs.ask("Heute wurde schon ein Turnier gestartet, welches noch nicht beendet ist." + really))
        return false;
    return !latest_unfinished_has_deals() ||
           dialogs.choose({.text = "Es gibt ein nicht abgeschlossenes Turnier mit Verteilungen." + really,
                           .icon = Icon::information}) == Answer::yes;
}

bool TournamentList::one_is_running_today() const
{
    const QDate today = club_.clock().today();
    return std::ranges::any_of(club_.data().turnier().rows(), [today](const TurnierRow& row) {
        return row.running && row.datum == today && row.end_zeit.isEmpty();
    });
}

bool TournamentList::latest_unfinished_has_deals() const
{
    // The bound itself is excluded: on 20 March it is 6 March, and rows count from 7 March on.
    const QDate too_old = club_.clock().today().addDays(-14);
    const auto recent =
        club_.data().turnier().select([&](const TurnierRow& row) { return row.id > 0 && row.datum > too_old; });
    if (recent.empty())
        return false;
    // On the same date an unfinished row beats a finished one, since true is greater than false,
    // and only then does the id decide: unfinished row 7 wins over finished row 8. `max` needs at
    // least one row, hence the return above.
    const TurnierRow latest = std::ranges::max(
        recent, {}, [](const TurnierRow& row) { return std::tuple(row.datum, row.end_zeit.isEmpty(), row.id); });
    return latest.end_zeit.isEmpty() &&
           club_.data().deals().find([&](const DealRow& deal) { return deal.turnierid == latest.id; });
}

bool TournamentList::ask_and_delete(int key)
{
    if (!club_.dialogs().ask("Wollen Sie dieses Turnier wirklich löschen?\n"
                             "Achtung: Auch die Clubpunkte dieses Turniers werden gelöscht."))
        return false;
    // The rows go last: after a failure on the way the tournament is still listed and can be deleted again.
    const auto belongs = [key](const TurnierRow& row) { return row.zumturnier == key || row.id == key; };
    // Selected before anything is blanked, as blanking clears the `zumturnier` by which the rows
    // are found.
    const std::vector<TurnierRow> rows = club_.data().turnier().select(belongs);
    delete_files(rows);
    blank_records(rows);
    club_.data().turnier().blank_where(belongs, {"id"});
    return true;
}

void delete_session_files(const DataFolder& data, int db_id)
{
    // First the file that another program is most likely to hold open.
    delete_matching(data.dbs(), QString("bm_%1").arg(db_id));
    // `arg` fills in every `%1`: id 12 covers tn_12, play_12, plnum_12, res_12, res_12a and
    // gewertet_12b, with whatever extension.
    delete_matching(data.turniere(), QString("tn_%1|play_%1|res_%1[a-z]?|gewertet_%1[a-z]|plnum_%1").arg(db_id));
}

void TournamentList::delete_files(const std::vector<TurnierRow>& rows)
{
    for (const TurnierRow& row : rows) {
        // The groups of a session share its files, which bear the id of group A. With rows 10 A,
        // 11 B, 12 A and 13 B, the files of 10 and 12 go.
        if (same_text(row.gruppe, u"A"))
            delete_session_files(club_.data(), row.id);
    }
}

void TournamentList::blank_records(const std::vector<TurnierRow>& rows)
{
    // Takes a pointer to the id field, as the tables name it differently, and returns the
    // predicate for `blank_where`. That one refers to `rows`, so it must not outlive this call.
    const auto of_tournament = [&rows](auto id_member) {
        return [&rows, id_member](const auto& record) {
            return std::ranges::count(rows, record.*id_member, &TurnierRow::id) > 0;
        };
    };
    DataFolder& data = club_.data();
    data.clubpunkte().blank_where(of_tournament(&ClubpunkteRow::turnier_id));
    data.deals().blank_where(of_tournament(&DealRow::turnierid));
    data.poscon().blank_where(of_tournament(&PosconRow::turnierid));
    const auto strafscore = data.open_or_create<StrafscoreRow>(data.datapath(), "strafscore");
    strafscore->blank_where(of_tournament(&StrafscoreRow::turnierid));
    strafscore->sync();
}

} // namespace kovelmar
