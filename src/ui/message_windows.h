#pragma once

#include "ui/controls.h"
#include "ui/textfeld.h"

#include <QScrollArea>

namespace kovelmar {

/// Holds a text that grows with its lines as far as `most_lines`, and from there scrolls, its end in view.
class GrowingText : public QScrollArea {
public:
    GrowingText(QWidget& text, int most_lines);
    ~GrowingText() override { takeWidget(); } // the text is not its own

    QSize sizeHint() const override;

private:
    int most_lines_;
};

/// A message that stays on top and waits for nothing. "OK" only hides it, so that its text can be extended later. A
/// text longer than the window has room for scrolls, with its end in view, so that neither the window nor "OK" grows
/// off the screen.
class showtop : public uni_form {
public:
    showtop(Desk& desk, const QString& caption, const QString& text);

    /// Shows the window again, with `text` below the earlier text or in its place.
    void show_text(const QString& text, bool add);

private:
    schrift label_{*this, "Label1", "", schrift::Look::wrapped};
    GrowingText text_{label_, 24};
    schaltflaeche ok_{*this, "Command1", "OK", [this] { hide(); }};
};

/// Asks for one line of text.
class prompt : public uni_form {
public:
    prompt(Desk& desk, const QString& title, const QString& question);

    /// The answer without blanks at either end; empty when cancelled.
    QString ask();

private:
    void accept();

    QString answer_;
    schrift label_;
    textfeld text_{*this, "Text1"};
    schaltflaeche cancel_{*this, "Command1", "Abbrechen", [this] { close(); }};
    schaltflaeche done_{*this, "Command2", "Fertig", [this] { accept(); }};
};

/// Shows a long text to be read.
class TextWindow : public uni_form {
public:
    TextWindow(Desk& desk, const QString& title, const QString& text);

private:
    editfeld text_{*this, "edttext"};
    schaltflaeche close_{*this, "cmbclose", "Schließen", [this] { close(); }};
};

} // namespace kovelmar
