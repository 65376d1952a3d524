/*
 * Keeps the rows of one movement while it is edited, from opening to storing. The rows come from
 * the library, from the Mitchell or round-robin calculation, or from fit_rows as blanks. Each line
 * holds the board set that is shown and the one to be stored, and checks and saving work on the
 * latter, through stored(). Methods that cannot go on return the result of refuse, which tells the
 * director why and yields false.
 */
#include "movements/editor/draft.h"

#include "core/club.h"
#include "core/dialogs.h"
#include "engine/comparison.h"
#include "engine/movements/checks.h"
#include "engine/movements/mitchell.h"
#include "engine/teams/swiss.h"
#include "movements/survey.h"
#include "tournament/field.h"
#include "tournament/pairs/gen_move.h"
#include "tournament/pairs/group_movement.h"
#include "tournament/teams/maketeamround.h"

#include <algorithm>
#include <set>

namespace kovelmar::movements {
namespace {

/// The library keeps table numbers in two digits.
constexpr int most_tables = 99;

// Orders lines by table, then round, and also serves fit_rows as the identity of a row.
std::pair<int, int> place_of(const Draft::Line& line)
{
    return {line.shown.tischnr, line.shown.runde};
}

// The reserved letters come first so that they get their own message, even at the start of a
// longer text. An empty text fails the size test before front() is reached.
std::optional<QString> fault_of_pairs_type(const QString& typ)
{
    if (typ.startsWith('I'))
        return "Der Buchstabe 'I' ist für Individual-Movements reserviert.";
    if (typ.startsWith('M'))
        return "Der Buchstabe 'M' ist für Mitchell-Movements reserviert.";
    if (typ.size() != 1 || typ.front() < u'A' || typ.front() > u'Z')
        return "Sie müssen als Typ einen Buchstaben zur Kennung angeben.";
    return std::nullopt;
}

} // namespace

// id_ has to be declared before newmove_ and mitchell_, whose initialisers read it.
Draft::Draft(Club& club, const EditorTask& task)
    : club_(club), turnier_(task.turnier.value_or(TurnierRow{})), id_(task.id),
      newmove_(task.movecopy || id_.size == 0 || id_.runden == 0), mitchell_(movements::is_mitchell(id_))
{
}

std::optional<Draft> Draft::open(Club& club, const EditorTask& task)
{
    Draft draft(club, task);
    if (task.id.form == Form::teams) {
        const std::optional<Movement> movement = draft.team_movement();
        if (!movement)
            return std::nullopt;
        draft.show(*movement);
        // show has sorted by table; a team movement is listed by round instead, with the tables in
        // order within each round.
        draft.sort_by(&MovementRow::runde);
        return draft;
    }
    if (task.id.size == 0 || task.id.runden == 0) {
        // If either number is missing, both are set to 0, and the draft starts without rows.
        draft.id_.size = draft.id_.runden = 0;
        draft.barometer_ = draft.mitchell_ && draft.turnier_.barometer;
        return draft;
    }

    // Must be set before show is called, which picks the displayed board sets by it.
    draft.barometer_ = draft.turnier_.barometer;
    if (draft.mitchell_) {
        const int scram_nach =
            task.group ? scramble_round_in_force(draft.turnier_.scram_nach, field_size(*task.group).paarzahl)
                       : draft.turnier_.scram_nach;
        // Negative settings become 0. Both values must be in place before mitchell_rows, which
        // plans with them.
        draft.scram_nach = std::max(scram_nach, 0);
        draft.hamm_nach = std::max(draft.turnier_.hamm_nach, 0);
        draft.show(draft.mitchell_rows(task.group));
    } else {
        draft.show(draft.library().load(task.id));
        // Remembered so that a copy is stored with the same flag as its source.
        draft.inaktiv_ = std::ranges::count(draft.library().list(task.id.form), StoredMovement{task.id, true}) > 0;
    }
    if (task.movecopy) {
        // From here on set_size adapts the rows. The letter of a pairs movement is emptied because
        // its copy needs one of its own, and saving is refused until there is one.
        draft.copied_from_ = task.id;
        if (task.id.form == Form::pairs)
            draft.id_.typ.clear();
    }
    return draft;
}

Dialogs& Draft::dialogs() const
{
    return club_.dialogs();
}

MovementLibrary Draft::library() const
{
    return MovementLibrary(club_.data());
}

bool Draft::refuse(const QString& why) const
{
    dialogs().tell(why);
    return false;
}

// The branches that refuse fall through to the empty result at the end. "RR parallel" has to be
// tested before the plain "RR", which it also begins with: it is calculated, while the others are
// loaded from the library.
std::optional<Movement> Draft::team_movement() const
{
    if (is_swiss(id_.typ)) {
        refuse("Beim Schweizer System wird das Movement wärend des Turniers berechnet.");
    } else if (begins_with(id_.typ, "RR parallel")) {
        return make_rr_par(club_, id_.size, id_.runden);
    } else if (!begins_with(id_.typ, "thurner") && !begins_with(id_.typ, "RR")) {
        refuse("Das Movement wurde nicht erkannt und kann deshalb nicht angezeigt werden.");
    } else if (Movement movement = library().load(id_); !movement.empty()) {
        return movement;
    } else {
        refuse("Leider noch nicht belegt");
    }
    return std::nullopt;
}

Movement Draft::mitchell_rows(const Group* group)
{
    // A copy, so that the tournament's own settings stay as they are.
    TurnierRow options = turnier_;
    options.runden = id_.runden;
    options.scram_nach = scram_nach;
    options.hamm_nach = hamm_nach;
    const MitchellPlan plan =
        mitchell_plan(options, id_.size, group ? starting_seats(*group) : std::vector<StartingSeat>());
    // The plan may settle on another skip round than the one asked for, and the editor then shows
    // that one.
    hamm_nach = plan.hamm_nach;
    return mitchell(plan);
}

void Draft::show(const Movement& movement)
{
    temp_.clear();
    for (const MovementRow& row : movement) {
        temp_.push_back({row, row.boardsatz, ++last_key_});
        // In a barometer, a row of round 3 with board set 5 is shown with 3, while 5 stays in
        // stored_boardsatz.
        if (barometer_)
            temp_.back().shown.boardsatz = row.runde;
    }
    std::ranges::stable_sort(temp_, {}, place_of);
}

Movement Draft::shown() const
{
    Movement movement;
    std::ranges::transform(temp_, std::back_inserter(movement), &Line::shown);
    return movement;
}

Movement Draft::stored() const
{
    Movement movement;
    for (const Line& line : temp_)
        movement.emplace_back(line.shown).boardsatz = line.stored_boardsatz;
    return movement;
}

bool Draft::require_rows() const
{
    return !temp_.empty() || refuse("Bitte tragen Sie zuerst die Werte in die Tabelle ein. (Schaltfläche oben)");
}

bool Draft::set_size(int size, int runden)
{
    const MovementId resized{id_.form, size, runden, id_.typ};
    // Tested on the new identity before it is taken over, so a refused size leaves the draft
    // unchanged. The tables are counted by tables_of, because the size of an individual movement
    // is its number of players.
    if (tables_of(resized) > most_tables)
        return refuse(QString("Ein Movement kann höchstens %1 Tische haben.").arg(most_tables));
    id_ = resized;
    // Other drafts have no rows yet while their size is being set; make_blank_rows creates them
    // later.
    if (copied_from_)
        fit_rows();
    return true;
}

// Sorts the known lines into those that fit the present size and those set aside, then adds blanks
// for the places still open. If a copy with 5 tables and 4 rounds is cut to 4 tables, the four
// lines of table 5 move to cut_off_. Back at 5 tables they return with their values and keys, and
// no blanks are made for them.
void Draft::fit_rows()
{
    const int tables = tables_of(id_);
    // Both lists are emptied while they are gathered, because the loop below fills them anew.
    std::vector<Line> known = std::exchange(cut_off_, {});
    std::ranges::copy(std::exchange(temp_, {}), std::back_inserter(known));

    std::set<std::pair<int, int>> filled;
    for (const Line& line : known) {
        const bool fits = line.shown.tischnr <= tables && line.shown.runde <= id_.runden;
        (fits ? temp_ : cut_off_).push_back(line);
        // Lines set aside are entered too, but they lie outside the loops below and so suppress no
        // blank.
        filled.insert(place_of(line));
    }
    for (int table = 1; table <= tables; ++table) {
        for (int round = 1; round <= id_.runden; ++round) {
            if (!filled.contains({table, round}))
                temp_.push_back({.shown = {.runde = round, .tischnr = table}, .key = ++last_key_});
        }
    }
    std::ranges::stable_sort(temp_, {}, place_of);
}

void Draft::set_value(int key, int MovementRow::*field, int value)
{
    // The key must belong to a present line, as the result of the search is used unchecked.
    Line& line = *std::ranges::find(temp_, key, &Line::key);
    // Entering a barometer's board set as it is shown must not bring it into the library.
    if (field == &MovementRow::boardsatz && value != line.shown.boardsatz)
        line.stored_boardsatz = value;
    line.shown.*field = value;
}

void Draft::sort_by(const std::function<int(const MovementRow&)>& rank)
{
    // Equal ranks are put in order of table and round, whatever the order was before.
    std::ranges::stable_sort(temp_, {}, [&](const Line& line) { return std::pair(rank(line.shown), place_of(line)); });
}

bool Draft::make_blank_rows()
{
    const bool individual = id_.form == Form::individual;
    // Individual movements need no letter here, so a fault in it counts for the other forms alone.
    if (const auto fault = fault_of_pairs_type(id_.typ); fault && !individual)
        return refuse(*fault);
    if (library().contains(id_)) {
        return refuse(QString(individual
                                  ? "Es existiert schon ein Individual-Movement mit dieser Tisch- und Rundenzahl."
                                  : "Es existiert schon ein Howell-Movement mit dieser Tisch- und Rundenzahl "
                                    "und dieser Kennung.") +
                      "\nBitte rufen Sie es zur Bearbeitung auf.");
    }
    fit_rows();
    // Without a size or rounds there are no places to fill, and the result is false without a
    // message.
    return !temp_.empty();
}

bool Draft::suits_mitchell() const
{
    return id_.size >= id_.runden || refuse("Die Zahl der Tische muss größer oder gleich der Zahl der Runden sein.");
}

void Draft::propose_scramble_and_skip()
{
    if (!mitchell_ || !suits_mitchell())
        return;
    scram_nach = default_scramble_round(id_.runden);
    // Until the Mitchell is made, a relay is offered the skip too.
    hamm_nach = has_relay(id_.size, id_.runden) ? id_.size / 2 : default_skip_round(id_.size, id_.runden);
}

std::optional<int> Draft::relay_table() const
{
    constexpr int fewest_tables_with_relay = 4;
    if (!mitchell_ || temp_.empty() || id_.size < fewest_tables_with_relay || !has_relay(id_.size, id_.runden))
        return std::nullopt;
    // Integer division: with 9 rounds this gives 4, which the editor shows as 4a.
    return id_.runden / 2;
}

bool Draft::make_mitchell()
{
    // Missing numbers end this silently; too few tables are explained by suits_mitchell.
    if (id_.size == 0 || id_.runden == 0 || !suits_mitchell())
        return false;
    show(mitchell_rows(nullptr));
    return true;
}

// Size and rounds are kept, so the next Mitchell starts from the same numbers.
void Draft::discard_mitchell()
{
    temp_.clear();
    id_.typ = "M";
    mitchell_ = newmove_ = true;
}

bool Draft::check(bool silent) const
{
    // The stored board sets are checked, since these are what the library gets, not a barometer's
    // round numbers.
    if (const auto fault = movement_fault(stored(), id_.form, id_.size))
        return refuse(*fault);
    if (const QString summary = movement_check_summary(id_.form); !silent && !summary.isEmpty())
        dialogs().tell(summary);
    return true;
}

std::optional<QString> Draft::obstacle_to_new_movement() const
{
    const bool individual = id_.form == Form::individual;
    // An empty copied_from_ equals no identity, so this concerns copies alone. It comes before the
    // library test, which would otherwise report the source itself as already existing.
    if (copied_from_ == id_) {
        return QString("Wenn Sie ein neues Movement aus einer Kopie erstellen wollen,\n"
                       "müssen Sie mindestens einen der folgenden Werte ändern:\n") +
               (individual ? "Spieler oder Runden" : "Tische, Runden oder Typ");
    }
    if (id_.runden < 2)
        return "Sie müssen die Zahl der Runden angeben";
    if (tables_of(id_) < (individual ? 1 : 2))
        return "Sie müssen die Zahl der Tische angeben";
    if (id_.typ.isEmpty())
        return "Sie müssen dem Movement einen Typ (Buchstabe) zuteilen";
    if (library().contains(id_)) {
        return individual ? "Ein Individual-Movement mit dieser Tisch- und Rundenzahl gibt es schon."
                          : "Ein Movement mit dieser Tisch- und Rundenzahl und diesem Typ gibt es schon.\n"
                            "Wählen Sie einen anderen Buchstaben als Typ.";
    }
    return individual ? std::nullopt : fault_of_pairs_type(id_.typ);
}

// An existing movement is updated only without a fault. A new one may be stored with a fault if
// the director agrees, but not over an existing identity or without rows. The question comes up
// only after the check has failed and told why.
bool Draft::save()
{
    if (!newmove_) {
        if (!check(true))
            return false;
        library().update(id_, stored());
        return true;
    }
    if (const auto obstacle = obstacle_to_new_movement())
        return refuse(*obstacle);
    if (!require_rows() || (!check(true) && !dialogs().ask("Wollen Sie trotz des Fehlers speichern?")))
        return false;
    library().add({id_, inaktiv_}, stored());
    return true;
}

std::optional<QString> Draft::obstacle_to_copy(const QString& letter) const
{
    if (id_.form == Form::individual)
        return "Individual-Movements können leider noch nicht kopiert werden";
    if (id_.form == Form::teams)
        return "Team-Movements können nicht kopiert werden.";
    if (letter.isEmpty())
        return "Bitte geben Sie rechts von dieser Schaltfläche den Buchstaben ein, den das neue Movement erhalten "
               "soll.";
    if (library().contains({Form::pairs, id_.size, id_.runden, letter}))
        return "Ein Movement mit dem Buchstaben '" + letter + "' gibt es schon.";
    return fault_of_pairs_type(letter);
}

bool Draft::copy_to(const QString& letter)
{
    if (const auto obstacle = obstacle_to_copy(letter))
        return refuse(*obstacle);
    if (!require_rows())
        return false;
    // stored() gives the copy its real board sets even when a barometer is displayed.
    library().add({{Form::pairs, id_.size, id_.runden, letter}, inaktiv_}, stored());
    id_.typ = letter;
    copied_from_.reset();
    // The draft now stands for a movement in the library, so the next save updates it instead of
    // adding another, and a copied Mitchell is treated as an ordinary one.
    mitchell_ = newmove_ = false;
    dialogs().tell(
        "Sie müssen das Fenster 'Grundeinstellungen' neu laden, um das kopierte Movement in der Liste zu sehen.");
    return true;
}

bool Draft::remove()
{
    // The rows of a Mitchell are calculated, so there is nothing to delete and no question to ask.
    if (mitchell_)
        return true;
    if (!dialogs().ask("Dieses Movement wirklich endgültig und vollständig löschen?"))
        return false;
    // What the library has under the identity of an unsaved movement is another one.
    if (!newmove_)
        library().remove(id_);
    return true;
}

} // namespace kovelmar::movements
