#pragma once

#include "ui/input.h"
#include "ui/uni_form.h"

#include <QDate>
#include <QLineEdit>

namespace kovelmar {

/// A field for a text, a number or a date, as wide as its `Input` needs. It selects its content on entry, and Esc
/// brings back `startwert`.
///
/// `on_commit` runs when a changed field is left by Enter, Tab, the mouse, a button or the closing of the window. It
/// may call `refuse`, or give the focus to any control, which then replaces the move to the next one.
class textfeld : public QLineEdit, public Entry {
public:
    textfeld(uni_form& form, const QString& name, Input input = Input::text(), Action on_commit = {});

    /// Shows a value, without running the hook. What the director is typing just now is left alone.
    void set_text(const QString& text);
    void set_number(double number);
    void set_date(QDate date);

    /// An empty field counts as 0, or as an invalid date.
    double number() const;
    int whole_number() const { return static_cast<int>(number()); }
    QDate date() const;

    /// The text before the change that is being made or committed.
    const QString& startwert() const { return startwert_; }
    /// For the hook: brings back `startwert` and keeps the focus here.
    void refuse();

    /// Room for this many characters, in place of the input's length.
    void set_width(int characters);

    bool finish_entry() override;
    QSize sizeHint() const override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    bool is_number() const { return validator_.input.kind == Input::Kind::number; }
    bool may_move_on();

    uni_form& form_;
    InputValidator validator_;
    Action on_commit_;
    QString startwert_;
    int characters_ = 0;
    bool entered_by_mouse_ = false;
    bool committing_ = false;
    bool refused_ = false;
};

} // namespace kovelmar
