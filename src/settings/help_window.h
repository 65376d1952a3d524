#pragma once

#include "ui/controls.h"

#include <QTextBrowser>

namespace kovelmar::settings {

/// Shows the pages of the program's folder "hilfe". A page that is missing is answered with a note in its place.
class HelpBrowser : public QTextBrowser {
public:
    explicit HelpBrowser(QWidget& parent);

    QVariant loadResource(int type, const QUrl& name) override;
};

/// The window `hilfe`. It stands on its own, so that it can lie beside the window it explains.
class HelpWindow : public uni_form {
public:
    /// An empty `page` is "index.html".
    HelpWindow(Desk& desk, const QString& page);

private:
    void show_history();
    void print_page();

    HelpBrowser browser_{*this};
    schaltflaeche cmbback_{*this, "cmbback", "<", [this] { browser_.backward(); }};
    schaltflaeche cmbforward_{*this, "cmbforward", ">", [this] { browser_.forward(); }};
    schaltflaeche print_{*this, "Command1", "Drucken", [this] { print_page(); }};
    schaltflaeche close_{*this, "Command3", "X", [this] { close(); }};
};

} // namespace kovelmar::settings
