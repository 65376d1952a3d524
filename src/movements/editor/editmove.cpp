/*
 * Shows a Draft in a modal window and passes the director's input to it. The draft holds the data:
 * typed values go there first, and the grid and boxes are then filled from it again. show_draft
 * does this for the whole window and ends with show_commands, which decides what is enabled. What
 * the window was opened for stays in task_, and go chooses its action by that.
 */
#include "movements/editor/editmove.h"

#include "core/dialogs.h"
#include "movements/survey.h"
#include "ui/layout.h"
#include "ui/look.h"
#include "ui/navigator.h"

#include <QBoxLayout>
#include <QGroupBox>

namespace kovelmar::movements {
namespace {

constexpr QColor first_round{192, 192, 255};
constexpr QColor shared_boards{200, 0, 0};

QString title_of(const MovementId& id)
{
    const QString kind = id.form == Form::individual ? "Individualturnier"
                         : id.form == Form::teams    ? "Teamturnier: " + id.typ
                                                     : "Paarturnier: " + id.typ;
    return "Movement bearbeiten - " + kind;
}

} // namespace

void run_editor(Desk& desk, const EditorTask& task)
{
    // The draft is opened first, so if it cannot be shown there is a message but no window.
    if (std::optional<Draft> draft = Draft::open(desk.club, task))
        editmove(desk, task, std::move(*draft)).run_modal();
}

// The title is taken from the parameter before draft_ moves it away; justlook_ must therefore read
// draft_. Apart from teams, a movement is only looked at when a group has opened it or when it is
// a Mitchell, and then the test and save buttons are hidden.
editmove::editmove(Desk& desk, const EditorTask& task, Draft draft)
    : uni_form(desk, "editmove", title_of(draft.id())), task_(task), draft_(std::move(draft)),
      justlook_(draft_.id().form != Form::teams && (task.group || draft_.is_mitchell()))
{
    cmbhelp_.set_action([this] { navigator().show_help("movement.html"); });
    grid_.set_key(&Draft::Line::key);
    grid_.set_columns(columns());

    auto* sitztische = new schrift(*this, "Label5", "Sitztische:", schrift::Look::strong);
    set_content(column({
        identity_frame(),
        grow(row({grow(grid_), column({sitztische, txtsitz_, txtbs_, stretch, library_frame(), print_area_})})),
        row({cmbhelp_, stretch, cmbusemovement_, cmbclose_}),
    }));
    set_design_size(720, 520);

    sitztische->setVisible(draft_.id().form != Form::teams);
    // With a size given at the start the rows are already there, so nothing has to be created.
    cmbgo_.setVisible(draft_.id().size == 0);
    cmbsave_.setVisible(!justlook_);
    cmbtest_.setVisible(!justlook_);
    cmbusemovement_.setVisible(task.take != nullptr);
    if (task.id.size > 0)
        get_aus();
    show_from_top();
}

QWidget* editmove::identity_frame()
{
    // For teams the type is a word such as "RR parallel" rather than one letter, so the box is
    // made as wide as the text.
    if (draft_.id().form == Form::teams)
        txttyp_.set_width(static_cast<int>(draft_.id().typ.size()));
    auto* lbltische = new schrift(*this, "lbltische", draft_.id().form == Form::individual ? "Spieler" : "Tische");
    return framed("Movement", row({lbltische, txttische_, label(*this, "Runden"), txtrunden_, label(*this, "Typ"),
                                   txttyp_, new schrift(*this, "lblscram", "Scramble nach"), txtscram_,
                                   new schrift(*this, "lblham", "Sprung nach"), txtham_, stretch, cmbgo_}));
}

QWidget* editmove::library_frame()
{
    return panel(
        column({lblrelais_, row({cmbtest_, cmbsave_, stretch}), row({cmbcopy_, txtkopie_, stretch, cmbdel_})}));
}

std::vector<editmove::Column> editmove::columns()
{
    using Row = MovementRow;
    std::vector<Column> all{fixed_column("Tisch", &Row::tischnr, &Row::tischnr),
                            fixed_column("Runde", &Row::runde, &Row::runde)};
    if (draft_.id().form == Form::individual) {
        all.insert(all.end(), {typed_column("N", &Row::n, &Row::n), typed_column("S", &Row::s),
                               typed_column("O", &Row::e, &Row::e), typed_column("W", &Row::w),
                               typed_column("BS", &Row::boardsatz)});
        return all;
    }
    // A team's number is its table's.
    const bool teams = draft_.id().form == Form::teams;
    all.insert(all.end(), {teams ? fixed_column("NS", &Row::ns, &Row::ns) : typed_column("NS", &Row::ns, &Row::ns),
                           typed_column("OW", &Row::ew, &Row::ew),
                           typed_column("Boardsatz", &Row::boardsatz,
                                        [](const Row& row) { return row.boardsatz * 100 + row.runde; })});
    return all;
}

editmove::Column editmove::fixed_column(const QString& header, int MovementRow::*field, const Rank& rank)
{
    Column column{.header = header,
                  .width = 40,
                  .text = [field](const Draft::Line& line) { return QString::number(line.shown.*field); },
                  .align = Qt::AlignHCenter,
                  .grows = true,
                  .background = [](const Draft::Line& line) { return line.shown.runde == 1 ? first_round : QColor(); }};
    // Without a rank the header does not react to clicks.
    if (rank) {
        column.header_click = [this, rank] {
            // The draft itself is sorted, so the order survives when the grid is filled again.
            draft_.sort_by(rank);
            show_from_top();
        };
    }
    return column;
}

editmove::Column editmove::typed_column(const QString& header, int MovementRow::*field, const Rank& rank)
{
    Column column = fixed_column(header, field, rank);
    column.input = Input::number(field == &MovementRow::boardsatz ? 2 : 3);
    // The key finds the line in the draft whatever the sorting. Text that is no number, such as an
    // emptied cell, is stored as 0. The grid is then refilled, because its rows come from the
    // draft.
    column.store = [this, field](const Draft::Line& line, const QString& typed) {
        draft_.set_value(line.key, field, typed.toInt());
        grid_.set_rows(draft_.lines());
        return true;
    };
    return column;
}

void editmove::get_aus()
{
    const Movement movement = draft_.shown();
    if (draft_.id().form != Form::teams)
        txtsitz_.setText(stationary_text(movement, draft_.id()));
    // The maximum below needs at least one row.
    if (movement.empty())
        return;

    QString text = QString("Boardsätze: %1").arg(std::ranges::max(movement, {}, &MovementRow::boardsatz).boardsatz);
    const QString sentence = exchange_sentence(movement, tables_of(draft_.id()));
    // A barometer's rows carry the round as their board set here, so no sentence about sharing is
    // drawn from them.
    if (!sentence.isEmpty() && !draft_.is_barometer()) {
        text += '\n' + sentence;
        set_text_colour(txtbs_, shared_boards);
    }
    txtbs_.setText(text);
}

void editmove::show_draft()
{
    const MovementId& id = draft_.id();
    txttische_.set_number(id.size);
    txtrunden_.set_number(id.runden);
    txttyp_.set_text(id.typ);
    txtscram_.set_number(draft_.scram_nach);
    txtham_.set_number(draft_.hamm_nach);
    grid_.set_rows(draft_.lines());
    const std::optional<int> relay = draft_.relay_table();
    // The 0 is never seen, because the label is hidden when there is no relay table.
    lblrelais_.setText(QString("Relaistisch: %1a").arg(relay.value_or(0)));
    lblrelais_.setVisible(relay.has_value());
    show_commands();
}

void editmove::show_commands()
{
    const Form form = draft_.id().form;
    const bool blank = draft_.lines().empty();
    // The size is open while a new movement has no rows. Once it has some, it is fixed, except for
    // a copy, whose rows adapt to the size.
    const bool sizable = draft_.newmove() && (blank || task_.movecopy);
    txttische_.setEnabled(sizable);
    txtrunden_.setEnabled(sizable);
    txttyp_.setEnabled(sizable && form == Form::pairs && !draft_.is_mitchell());
    txtscram_.setEnabled(sizable && draft_.is_mitchell());
    txtham_.setEnabled(sizable && draft_.is_mitchell());

    // Asks the task rather than the draft, so the button keeps its meaning even after a Mitchell
    // has been copied to a letter.
    const bool sets_up_mitchell = is_mitchell(task_.id);
    if (sets_up_mitchell)
        cmbgo_.setText(blank ? "Mitchell-Movement erstellen" : "Neues Mitchell");
    cmbgo_.setEnabled(blank || sets_up_mitchell);

    cmbtest_.setEnabled(!draft_.is_mitchell());
    cmbsave_.setEnabled(form != Form::teams);
    cmbcopy_.setEnabled(form != Form::teams);
    txtkopie_.setEnabled(form != Form::teams);
    // The movement of a running tournament must not be deleted.
    cmbdel_.setEnabled(form != Form::teams && !(task_.turnier && task_.turnier->running));
    print_area_.show_commands();
}

void editmove::show_from_top()
{
    show_draft();
    // Keeps the current column; a negative one becomes the first.
    grid_.go_to(0, std::max(grid_.current_column(), 0));
}

void editmove::take_size(textfeld& box)
{
    // Both numbers are read whichever box was changed. If the draft refuses them, that box refuses
    // its entry and the rest of the window stays as it is.
    if (!draft_.set_size(txttische_.whole_number(), txtrunden_.whole_number()))
        return box.refuse();
    // Leaves movements other than a Mitchell alone, so for these the two boxes are merely filled
    // with the same values again.
    draft_.propose_scramble_and_skip();
    txtscram_.set_number(draft_.scram_nach);
    txtham_.set_number(draft_.hamm_nach);
    grid_.set_rows(draft_.lines());
}

void editmove::reject_individual_letter(textfeld& box)
{
    if (!box.text().trimmed().startsWith('I'))
        return;
    dialogs().tell("Bitte verwenden Sie für Howellmovements den Buchstaben i nicht");
    box.clear();
}

// Outside Mitchell set-up this makes blank rows and puts the focus in the grid. In set-up it
// alternates: without rows the Mitchell is calculated, with rows it is dropped and the size can be
// entered again.
void editmove::go()
{
    if (!is_mitchell(task_.id)) {
        if (!draft_.make_blank_rows())
            return;
        grid_.setFocus();
        show_from_top();
        grid_.move_on();
    } else if (draft_.lines().empty()) {
        draft_.make_mitchell();
        show_from_top();
    } else {
        draft_.discard_mitchell();
        show_draft();
        txttische_.setFocus();
    }
}

void editmove::save()
{
    // Saving leaves newmove unchanged, so the window closes after adding a new movement but stays
    // open after updating an existing one.
    if (draft_.save() && draft_.newmove())
        close();
}

void editmove::copy()
{
    if (draft_.copy_to(txtkopie_.text().trimmed()))
        show_draft();
}

void editmove::remove()
{
    // False means that the director has declined, and the window stays open.
    if (draft_.remove())
        close();
}

} // namespace kovelmar::movements
