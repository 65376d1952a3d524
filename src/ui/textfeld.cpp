/*
 * Holds typed text back until the field is left, then checks it, formats it and runs the hook.
 * Enter, Tab and the loss of focus all lead to finish_entry(), which compares the text with
 * startwert_ to see whether there is anything to commit. committing_ keeps that from running twice
 * at once, and refused_ carries the verdict back to it.
 */
#include "ui/textfeld.h"

#include "core/dialogs.h"
#include "core/formats.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

namespace kovelmar {
namespace {

/// Longer texts get a field that grows with the window.
constexpr int longest_fixed_field = 20;

int characters_of(const Input& input)
{
    // Length 3 with one decimal and a sign gives 3 + 2 + 1 = 6, the 2 being the separator and the
    // digit.
    return input.length + (input.decimals > 0 ? input.decimals + 1 : 0) + (input.may_be_negative ? 1 : 0);
}

} // namespace

textfeld::textfeld(uni_form& form, const QString& name, Input input, Action on_commit)
    : QLineEdit(&form), form_(form), on_commit_(std::move(on_commit))
{
    setObjectName(name);
    validator_.input = input;
    setValidator(&validator_);
    if (is_number())
        setAlignment(Qt::AlignRight);
    if (const int characters = characters_of(input); characters > 0 && characters <= longest_fixed_field)
        set_width(characters);
}

void textfeld::set_text(const QString& text)
{
    const bool typing = isModified() && this->text() != startwert_ && !committing_;
    // Taken over even while the director is typing, so Esc then brings back the new value. During
    // a commit the text itself may be replaced too, which lets the hook correct it.
    startwert_ = text;
    if (!typing && text != this->text()) {
        setText(text);
        setCursorPosition(0);
        if (hasFocus())
            selectAll();
    }
}

void textfeld::set_number(double number)
{
    set_text(format_number(number, validator_.input.decimals));
}

void textfeld::set_date(QDate date)
{
    set_text(format_date(date));
}

double textfeld::number() const
{
    return parse_number(text()).value_or(0);
}

QDate textfeld::date() const
{
    return parse_date(text()).value_or(QDate());
}

void textfeld::refuse()
{
    refused_ = true;
    setText(startwert_);
}

void textfeld::set_width(int characters)
{
    characters_ = characters;
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    updateGeometry();
}

bool textfeld::finish_entry()
{
    if (committing_ || text() == startwert_)
        return true;
    // The message or the hook can move the focus and so call this again; the nested call returns
    // true at once.
    const QScopedValueRollback guard(committing_, true);
    const auto complaint = validator_.input.complaint(text());
    // Set before the hook runs, since refuse() may raise it again.
    refused_ = complaint.has_value();
    if (complaint) {
        form_.dialogs().tell(*complaint);
    } else {
        if (is_number() && !text().isEmpty())
            setText(format_number(number(), validator_.input.decimals));
        if (validator_.input.kind == Input::Kind::date)
            setText(format_date(date()));
        form_.act(on_commit_);
        // Read only after the hook, which may have changed the text. After a complaint it keeps
        // the old value, and the typed text stays for correction.
        startwert_ = text();
        setModified(false);
    }
    if (refused_) {
        setFocus();
        selectAll();
    }
    return !refused_;
}

QSize textfeld::sizeHint() const
{
    QSize size = QLineEdit::sizeHint();
    if (characters_ > 0) {
        const bool digits = is_number() || validator_.input.kind == Input::Kind::date;
        size.setWidth(fontMetrics().horizontalAdvance(QString(characters_ + 2, digits ? '0' : 'X')));
    }
    return size;
}

void textfeld::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    form_.want_num_lock(is_number());
    entered_by_mouse_ = event->reason() == Qt::MouseFocusReason;
    // Coming back to a half-typed entry, as from another window, must keep the old startwert_ and
    // the cursor.
    const bool interrupted = isModified() && text() != startwert_;
    if (!interrupted && !committing_) {
        startwert_ = text();
        selectAll();
    }
}

void textfeld::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    form_.want_num_lock(false);
    if (form_.ends_entry(*event))
        finish_entry();
}

void textfeld::mousePressEvent(QMouseEvent* event)
{
    if (!std::exchange(entered_by_mouse_, false)) // the first click keeps the selection
        QLineEdit::mousePressEvent(event);
}

void textfeld::keyPressEvent(QKeyEvent* event)
{
    if (is_enter(event->key())) {
        // An ignored key travels on to the window; an accepted one ends here.
        event->setAccepted(!may_move_on()); // the window moves on, or presses its default button
    } else if (event->key() == Qt::Key_Escape) {
        setText(startwert_);
        selectAll();
        event->ignore();
    } else {
        QLineEdit::keyPressEvent(event);
    }
}

bool textfeld::focusNextPrevChild(bool next)
{
    // True tells Qt that the focus is dealt with, so Tab goes no further.
    return !may_move_on() || QLineEdit::focusNextPrevChild(next);
}

bool textfeld::may_move_on()
{
    // The hook may have put the focus elsewhere, and that choice must stand.
    return finish_entry() && form_.focusWidget() == this;
}

} // namespace kovelmar
