/*
 * Shows and edits the further data of a tournament for one group. Most controls are made by the
 * small builders text, number, moment and box, which load a field of the group's row and store it
 * again when the control changes, so there is no separate saving of those fields. Data shared by
 * the whole tournament can be edited in section 1 only. On closing, settle_further_data passes the
 * shared values on to the other groups.
 */
#include "movements/extras/turnxtras.h"

#include "core/club.h"
#include "core/formats.h"
#include "core/player_groups.h"
#include "movements/extras/further_data.h"
#include "movements/extras/special_list.h"
#include "tournament/pairs/sit_out.h"
#include "tournament/session.h"
#include "ui/layout.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>

namespace kovelmar::movements {

// One way into the row for every type of field. Value is deduced from both arguments, so the value
// must have exactly the type of the member.
template <typename Value>
void turnxtras::store(Value TurnierRow::*member, const Value& value)
{
    group_.change([&](TurnierRow& row) { row.*member = value; });
}

turnxtras::turnxtras(Desk& desk, Group& group)
    : uni_form(desk, "turnxtras", "Weitere Turnierdaten"), group_(group),
      spielertab_(*this, "Combo2", {}, [this] { store(&TurnierRow::spielertab, spielertab_.currentText()); }),
      wertung_(*this, "Meineoptiongroup1", {"MPs", "Total IMPs", "Butler"},
               [this] { store(&TurnierRow::wertung, wertung_.value()); })
{
    // Runs before the sections are built, because they read the row to fill their controls. A
    // rating or first board of 0 becomes 1.
    group_.change([](TurnierRow& row) {
        row.wertung = std::max(row.wertung, 1);
        row.firstboard = std::max(row.firstboard, 1);
    });

    const QString heading = QString("Gruppe %1 / Durchgang %2").arg(group.gruppe()).arg(group.session().durchgang());
    set_content(column({
        new schrift(*this, "lblgruppe", heading, schrift::Look::heading),
        row({
            column({event_section(), meinelinie(), board_section(), stretch}),
            column({framed("Board-Teilungen", column({deals_})),
                    framed("Kovelmar Smart Einstellungen", phone_section()),
                    framed("Spezielle Teilnehmerliste drucken:", list_section()), stretch, row({stretch, cmbsave_})}),
        }),
    }));

    // In the other sections, deals may not be imported while the boards are duplicated.
    if (group.section() != 1 && group.row().dbl_boards)
        deals_.forbid_import();
    // Has to follow set_content, as board_section creates the box that this call switches.
    enable_first_board();
    // Keeps the box right whenever the row changes, whichever control or caller changed it.
    on(group, &Group::row_changed, [this] { enable_first_board(); });
}

QLayout* turnxtras::event_section()
{
    using R = TurnierRow;
    const R turnier = group_.row();
    datum_.set_date(turnier.datum);
    wertung_.set_value(turnier.wertung);

    // A player group that has lost its table stays on offer: "Fertig" then makes it anew.
    QStringList groups = a_spielergruppe(club().data());
    // Case is ignored here and again in findText below, so 'gaeste' finds 'Gaeste' and is not
    // listed twice.
    if (!turnier.spielertab.isEmpty() && !groups.contains(turnier.spielertab, Qt::CaseInsensitive))
        groups << turnier.spielertab;
    spielertab_.set_items(groups);
    spielertab_.setCurrentIndex(spielertab_.findText(turnier.spielertab, Qt::MatchFixedString));

    const auto note = [this](const char* text) { return label(*this, text, schrift::Look::note); };
    return aligned({
        {label(*this, "Turnierleiter"), for_group_a(text("txt_leiter", "leiter", &R::leiter))},
        {label(*this, "Turniername"), for_group_a(text("Text2", "t_name", &R::t_name))},
        {label(*this, "Datum / Ort"), row({for_group_a(&datum_), text("Textfeld3", "ort", &R::ort), stretch})},
        {label(*this, "Im Internt sichtbar von/bis"),
         row({for_group_a(moment("Textfeld1", &R::visi_from)), label(*this, "-"),
              for_group_a(moment("Textfeld2", &R::visi_until))})},
        {label(*this, "Spielernamen von Gruppe"), for_group_a(&spielertab_)},
        {label(*this, "Ausrechnung (Paar/Individual)"), for_group_a(&wertung_)},
        {label(*this, "Clubpunkte-Faktor"),
         row({for_group_a(number("Text1", 1, &R::cp_faktor)),
              for_group_a(box("Check1", "CPs nur für das Gesamtergebnis", &R::cpsforall)), stretch})},
        {note("Max. 3 Clubturniere pro Jahr mit Faktor 3; mindestens 30 Boards!")},
        {for_group_a(box("Check2", "Gastmodus", &R::gastmodus))},
        {note(" (Teilnehmernamen werden nicht in die Spieler- und Paarlisten übernommen)")},
    });
}

QLayout* turnxtras::board_section()
{
    using R = TurnierRow;
    // Shared boards and a barometer have the same condition, so both boxes are given this check.
    const Check common_boards = [this] { return accepts_common_boards(group_); };
    QWidget* chkdbl = box("Chkdbl", "Duplizierte Boards", &R::dbl_boards, common_boards);
    QWidget* chkteilen = box("Chkteilen", "Erste Runde nur Boards teilen", &R::dbl_deal1);
    // Both boxes are locked outside section 1, and for teams in every section.
    for (QWidget* shared : {chkdbl, chkteilen})
        shared->setEnabled(group_.section() == 1 && group_.form() != Form::teams);
    // Kept in a member, because enable_first_board switches it later. The lowest value is 1, so a
    // typed 0 is stored as 1.
    txtfirstboard_ = number("txtfirstboard", 3, &R::firstboard, 1);
    txtaussetzp_.set_number(group_.row().aussetzp);

    return column({
        row({box("Meinecheckbox2", "Barometerturnier", &R::barometer, common_boards),
             label(*this, "(Boardsatznummer = Runde)"), stretch}),
        row({chkdbl, label(*this, "(Alle Gruppen spielen die gleichen Boardsätze)"), stretch}),
        chkteilen,
        row({label(*this, "Erste Boardnummer"), txtfirstboard_, stretch, label(*this, "Aussetzen gegen Paar"),
             &txtaussetzp_}),
        framed("Mitchell spezial",
               row({box("chknsmoves", "NS läuft", &R::minsmoves), stretch, label(*this, "Boards beginnen an Tisch"),
                    number("Textfeld4", 3, &R::mifirsttab)})),
    });
}

QLayout* turnxtras::phone_section()
{
    meinecheckbox* showrank = box("Meinecheckbox4", "Rang anzeigen", &TurnierRow::showrank);
    // Shows the stored value, but it cannot be changed here.
    showrank->setEnabled(false);
    return aligned({{box("Meinecheckbox1", "Teilungen erfassen", &TurnierRow::getdeal), showrank},
                    {box("Meinecheckbox6", "Ausspielkarte erfassen", &TurnierRow::leadcard)}});
}

QLayout* turnxtras::list_section()
{
    opttntyp_.set_value(1);
    // The options carry the numbers of ListSort, which is what lets print_list turn the choice
    // straight back into one.
    opttnsort_.set_value(static_cast<int>(ListSort::first_name));
    return column({label(*this, "Typ:", schrift::Look::strong), opttntyp_,
                   label(*this, "Sortieren nach:", schrift::Look::strong), opttnsort_,
                   row({cmbtnprev_, cmbtnprint_, stretch})});
}

// Makes a text box for one field of the row. The input is limited to the width of the table's
// column, so that the text fits when stored.
textfeld* turnxtras::text(const QString& name, const QString& field, QString TurnierRow::*member)
{
    const Input input = Input::text(club().data().turnier().width_of(field));
    // The handler finds its box by name, since control has no value yet when the lambda captures
    // it. Each name must therefore be unique among the form's boxes. The name and the member are
    // captured by value, because the handler outlives this call.
    auto* control = new textfeld(*this, name, input, [=, this] { store(member, findChild<textfeld*>(name)->text()); });
    control->set_text(group_.row().*member);
    control->set_width(20);
    return control;
}

// Makes a number box with a lower limit. After storing, the box is filled again from the row, so
// it shows the value kept: with a limit of 1, a typed 0 turns into 1 before the director's eyes.
template <typename Number>
textfeld* turnxtras::number(const QString& name, int digits, Number TurnierRow::*member, Number lowest)
{
    auto* control = new textfeld(*this, name, Input::number(digits), [=, this] {
        auto* self = findChild<textfeld*>(name);
        // The cast comes first, as std::max needs both arguments of one type and store needs that
        // of the member.
        store(member, std::max(static_cast<Number>(self->number()), lowest));
        self->set_number(group_.row().*member);
    });
    control->set_number(group_.row().*member);
    return control;
}

textfeld* turnxtras::moment(const QString& name, QDateTime TurnierRow::*member)
{
    constexpr int date_and_time_length = 19;
    auto* control = new textfeld(*this, name, Input::text(date_and_time_length), [=, this] {
        auto* self = findChild<textfeld*>(name);
        const std::optional<QDateTime> typed = parse_date_time(self->text());
        // An empty box is a valid answer and stores an empty moment. Text that is no date reaches
        // the message below, and the row keeps its old value.
        if (typed || self->text().trimmed().isEmpty())
            return store(member, typed.value_or(QDateTime()));
        dialogs().tell("Bitte geben Sie Datum und Uhrzeit wie '24.12.2026 18:00' ein.");
        self->refuse();
    });
    control->set_text(format_date_time(group_.row().*member));
    return control;
}

meinecheckbox* turnxtras::box(const QString& name, const QString& caption, bool TurnierRow::*member, Check may_tick)
{
    auto* control = new meinecheckbox(*this, name, caption, [=, this] {
        auto* self = findChild<meinecheckbox*>(name);
        // Only ticking is checked; a box can always be cleared, and one without a check is ticked
        // freely. A refused tick is taken back before the store, which reads the box again and so
        // writes false.
        if (self->isChecked() && may_tick && !may_tick())
            self->setChecked(false);
        store(member, self->isChecked());
    });
    control->setChecked(group_.row().*member);
    return control;
}

// Hands the control back, so that it can be wrapped where the layout is put together. The section
// is looked at once, while the form is being built.
QWidget* turnxtras::for_group_a(QWidget* control) const
{
    control->setEnabled(group_.section() == 1);
    return control;
}

void turnxtras::store_date()
{
    // An empty date is accepted and clears the stored one. A refused date never reaches the row.
    if (accepts_date(group_, datum_.date()))
        store(&TurnierRow::datum, datum_.date());
    else
        datum_.refuse();
}

void turnxtras::store_sit_out_pair()
{
    const int aussetzpaar = txtaussetzp_.whole_number();
    // In a running pairs group the number alone is not enough: the rows against that pair are done, once. Its rows
    // would stay done without it, so a number once given is only ever replaced by another.
    if (group_.state() == RunState::running && group_.form() == Form::pairs)
        set_sit_out_pair(group_, aussetzpaar);
    else
        store(&TurnierRow::aussetzp, aussetzpaar);
    // Shows the number the row holds now, which need not be the one typed.
    txtaussetzp_.set_number(group_.row().aussetzp);
}

void turnxtras::enable_first_board()
{
    const TurnierRow turnier = group_.row();
    // Section 1 can always set its first board. The others can do so only while neither duplicated
    // boards nor a barometer ties them to the same numbers.
    txtfirstboard_->setEnabled(group_.section() == 1 || !(turnier.dbl_boards || turnier.barometer));
}

void turnxtras::print_list(PrintTo destination)
{
    // Only the first type of list is printed here; with another choice the buttons do nothing.
    if (opttntyp_.value() != 1)
        return;
    // Without a report there is nothing left to say, as the director has already been told why.
    if (const auto report = special_entrant_list(group_, ListSort{opttnsort_.value()}))
        printreport(*this, *report, destination);
}

// Settles the shared data as the last step before closing. The result comes out of act through
// settled, and a false sends the focus to the player group, whose name is the one thing
// settle_further_data can refuse.
bool turnxtras::may_close()
{
    bool settled = true;
    act([&] { settled = settle_further_data(group_); });
    if (!settled)
        spielertab_.setFocus();
    return settled;
}

} // namespace kovelmar::movements
