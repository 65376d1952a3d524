#pragma once

#include "print/layout.h"
#include "ui/controls.h"
#include "ui/page_view.h"
#include "ui/poll_timer.h"

#include <QTabWidget>

namespace kovelmar::settings {

/// The two texts of a print layout beside the pages they give with the layout's sample rows.
class LayoutEditor : public uni_form {
public:
    LayoutEditor(Desk& desk, print::Layout layout);

protected:
    bool may_close() override;

private:
    void add_text(editfeld& editor, const QString& title, const QString& text);
    print::Layout edited() const;
    /// Shows the pages, or keeps the last good ones and returns what is wrong.
    std::optional<print::Failure> preview();
    /// False, after a message, when the layout does not render or cannot be written.
    bool save();

    print::Layout saved_;

    QTabWidget texts_{this};
    editfeld txtinhalt_{*this, "txtinhalt"};
    editfeld txtseite_{*this, "txtseite"};
    PageView view_{*this};
    schrift lblfehler_{*this, "lblfehler", {}, schrift::Look::wrapped};
    schaltflaeche cmbspeichern_{*this, "cmbspeichern", "Speichern", [this] { save(); }};
    schaltflaeche cmbfertig_{*this, "cmbfertig", "Fertig", [this] { close(); }};
    PollTimer typing_pause_{*this, "vorschau", std::chrono::milliseconds(400), [this] { preview(); },
                            PollTimer::WhenBusy::run};
};

/// "Formular bearbeiten": lets the director choose a layout, and returns when he has closed the editor. A shipped
/// layout stands for the copy of it that is printed and is saved in the data folder, so the original stays as it is.
void edit_layout(Desk& desk);

} // namespace kovelmar::settings
