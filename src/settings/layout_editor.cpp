/*
 * Edits the two texts of a print layout beside a rendered sample. A change of either text starts a
 * short timer whose end renders the sample again; saving renders first too, so a layout that fails
 * to render is not written. `saved_` holds the texts as they last stood in the files and is the
 * measure for unsaved changes when the window closes. Choosing the file comes before the window
 * and settles the path that saving writes to.
 */
#include "settings/layout_editor.h"

#include "core/club.h"
#include "platform/file.h"
#include "print/report.h"
#include "ui/layout.h"
#include "ui/look.h"

#include <QBoxLayout>
#include <QDir>
#include <QFontDatabase>

namespace kovelmar::settings {
namespace {

QString shipped_layouts(const DataFolder& data)
{
    return data.startpath() + "reports";
}

std::variant<print::Layout, print::Failure> layout_to_edit(const DataFolder& data, const QFileInfo& chosen)
{
    // A file outside the shipped folder is loaded and saved where it lies. A shipped one is looked
    // up by its base name in the data folder and the shipped folder.
    if (chosen.dir() != QDir(shipped_layouts(data)))
        return print::load_layout(chosen.filePath());
    auto found = print::find_layout(chosen.completeBaseName(), {data.datapath(), shipped_layouts(data)});
    // Whichever folder the texts came from, the path is turned to the data folder, so saving
    // "reports/x.frx" writes "x.frx" there.
    if (auto* layout = std::get_if<print::Layout>(&found))
        layout->path = platform::path_ignoring_case(data.datapath() + chosen.fileName());
    return found;
}

} // namespace

// The title may read `layout.path` because the base class is initialised before `saved_` takes the
// layout by move.
LayoutEditor::LayoutEditor(Desk& desk, print::Layout layout)
    : uni_form(desk, "formular", "Formular " + QDir::toNativeSeparators(layout.path)), saved_(std::move(layout))
{
    add_text(txtinhalt_, "Inhalt", saved_.frx);
    add_text(txtseite_, "Seite, Stil und Beispiel", saved_.frt);
    // Without this new baseline, may_close() could ask about changes in a layout nobody has
    // touched.
    saved_ = edited(); // the editor has its own idea of some blanks and line ends

    set_text_colour(lblfehler_, colour::red_ink);
    view_.fitToWidth();
    set_content(column({grow(row({grow(texts_), grow(view_)})), row({grow(lblfehler_), cmbspeichern_, cmbfertig_})}));
    set_design_size(1100, 640);
    on_key(QKeySequence::Save, [this] { save(); });
    txtinhalt_.setFocus();
    preview();
}

void LayoutEditor::add_text(editfeld& editor, const QString& title, const QString& text)
{
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // QFontInfo gives the size in points even for a font that was set in pixels, where QFont
    // itself would answer -1.
    fixed.setPointSizeF(QFontInfo(font()).pointSizeF());
    editor.setFont(fixed);
    editor.setPlainText(text);
    texts_.addTab(&editor, title);
    // Connected after the text is set, so that filling the editor does not start the timer.
    on(editor, &QPlainTextEdit::textChanged, [this] { typing_pause_.start(); });
}

print::Layout LayoutEditor::edited() const
{
    return {saved_.path, txtinhalt_.toPlainText(), txtseite_.toPlainText()};
}

std::optional<print::Failure> LayoutEditor::preview()
{
    // A direct call, as from save(), makes the pending one needless; without the stop the same
    // texts would be rendered twice.
    typing_pause_.stop();
    const print::Rendered rendered = print::render_sample(edited());
    if (const auto* failure = std::get_if<print::Failure>(&rendered)) {
        lblfehler_.setText(failure->message);
        return *failure;
    }
    lblfehler_.clear();
    view_.show_pages(std::get<print::Pages>(rendered));
    return std::nullopt;
}

bool LayoutEditor::save()
{
    if (const auto failure = preview()) {
        dialogs().tell(failure->message + "\n\nEs wurde nicht gespeichert.", Icon::warning);
        return false;
    }
    const print::Layout layout = edited();
    try {
        platform::write_file_atomically(layout.frt_path(), layout.frt.toUtf8());
        platform::write_file_atomically(layout.path, layout.frx.toUtf8());
    } catch (const platform::FileError& error) {
        dialogs().tell("Kann Datei nicht erstellen:\n" + QDir::toNativeSeparators(error.path()), Icon::warning);
        return false;
    }
    // Reached only when both files are written, so after a failed write the texts still count as
    // unsaved.
    saved_ = layout;
    dialogs().notice("Das Formular wurde gespeichert.");
    return true;
}

bool LayoutEditor::may_close()
{
    if (const print::Layout layout = edited(); layout.frx == saved_.frx && layout.frt == saved_.frt)
        return true;
    const Answer answer = dialogs().ask_yes_no_cancel("Sollen die Änderungen am Formular gespeichert werden?");
    // "Cancel" keeps the window open, and so does "yes" when save() fails; otherwise the
    // director's text would be lost with the window.
    return answer == Answer::no || (answer == Answer::yes && save());
}

void edit_layout(Desk& desk)
{
    const DataFolder& data = desk.club.data();
    const auto chosen = desk.club.dialogs().choose_file_to_open({.title = "Formular zum Bearbeiten",
                                                                 .proposal = shipped_layouts(data),
                                                                 .filter = "Formulare (*.frx *.lbx)",
                                                                 .button = "bearbeiten"});
    if (!chosen)
        return;
    const auto layout = layout_to_edit(data, QFileInfo(*chosen));
    if (const auto* failure = std::get_if<print::Failure>(&layout))
        desk.club.dialogs().tell(failure->message, Icon::warning);
    else
        LayoutEditor(desk, std::get<print::Layout>(layout)).run_modal();
}

} // namespace kovelmar::settings
