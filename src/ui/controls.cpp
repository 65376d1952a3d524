/*
 * Wraps Qt widgets as controls of a `uni_form`, which translates their captions and runs their
 * actions. What the user does reaches the form as an action, whereas values set by the program are
 * kept from doing so, by blocked signals or by signals that Qt sends for user input alone.
 * Controls with typed text have `finish_entry`, which commits what is still pending.
 */
#include "ui/controls.h"

#include "ui/look.h"
#include "ui/scale.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QRadioButton>

namespace kovelmar {

schrift::schrift(uni_form& form, const QString& name, const Caption& caption, Look look) : QLabel(&form)
{
    setObjectName(name);
    // Keeps Qt from reading a caption that contains markup characters as rich text.
    setTextFormat(Qt::PlainText);
    setText(form.translated(caption));
    setWordWrap(look == Look::wrapped || look == Look::note);
    if (look == Look::note)
        set_text_colour(*this, colour::faint_ink);
    if (look == Look::strong)
        set_bold(*this);
    if (look == Look::heading) {
        constexpr int heading_size = 12;
        setFont(QFont(font().families(), scaled_font_size(form.ff(), heading_size), QFont::Bold));
        set_text_colour(*this, colour::accent);
    }
}

schrift* label(uni_form& form, const Caption& caption, schrift::Look look)
{
    return new schrift(form, {}, caption, look);
}

schaltflaeche::schaltflaeche(uni_form& form, const QString& name, const Caption& caption, Action action)
    : QPushButton(form.translated(caption), &form)
{
    setObjectName(name);
    set_action(std::move(action));
    connect(this, &QPushButton::clicked, this, [this, &form] {
        // A cancelling button acts without finishing the open entry; with any other, an entry that
        // cannot be finished stops the action. `action_` is looked up at the click, so
        // `set_action` needs no new connection.
        if (form.is_cancelled_by(*this) || form.finish_entry())
            form.act(action_);
    });
}

void schaltflaeche::set_action(Action action)
{
    action_ = std::move(action);
    set_available(true);
}

bool schaltflaeche::event(QEvent* event)
{
    // The usual animation would let the next keys overtake the action.
    if (event->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(event)->isAmbiguous())
        return QPushButton::event(event);
    click();
    return true;
}

void schaltflaeche::keyPressEvent(QKeyEvent* event)
{
    if (is_enter(event->key()))
        click();
    else
        QPushButton::keyPressEvent(event);
}

meinecheckbox::meinecheckbox(uni_form& form, const QString& name, const Caption& caption, Action on_change)
    : QCheckBox(form.translated(caption), &form)
{
    setObjectName(name);
    // Unlike toggled, clicked is not sent when the program sets the mark.
    form.on(*this, &QCheckBox::clicked, std::move(on_change));
}

meineoptiongroup::meineoptiongroup(uni_form& form, const QString& name, const std::vector<Caption>& options,
                                   Action on_change, Qt::Orientation orientation)
    : QWidget(&form), form_(form)
{
    setObjectName(name);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* box = new QBoxLayout(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    box->setContentsMargins({});
    // Needs the layout created above, because new buttons are added to it.
    set_options(options);
    // A change of choice toggles two buttons, one off and one on; reacting to the latter runs the
    // action once.
    connect(&buttons_, &QButtonGroup::idToggled, this, [&form, on_change = std::move(on_change)](int, bool chosen) {
        if (chosen)
            form.act(on_change);
    });
}

// Buttons are added and removed at the end, so their ids run from 1 without gaps. Going from 4
// options to 2 removes 4, then 3, and a mark on 1 or 2 survives.
void meineoptiongroup::set_options(const std::vector<Caption>& options)
{
    const int wanted = static_cast<int>(options.size());
    while (count() > wanted) { // deleted later, since its own click may have led here
        QAbstractButton& surplus = option(count());
        // Deletion comes later, so the button has to leave the group now for the count to fall and
        // the loop to end.
        buttons_.removeButton(&surplus);
        surplus.hide();
        surplus.deleteLater();
    }
    while (count() < wanted) {
        auto* button = new QRadioButton(this);
        // Must precede adding the button, while the highest number still means its predecessor.
        if (count() > 0)
            setTabOrder(&option(count()), button);
        buttons_.addButton(button, count() + 1);
        layout()->addWidget(button);
    }
    for (int number = 1; number <= wanted; ++number)
        option(number).setText(form_.translated(options[number - 1]));
}

// Runs no action. A number that no option has, such as 0, leaves all of them unmarked.
void meineoptiongroup::set_value(int number)
{
    const QSignalBlocker silence(buttons_);
    buttons_.setExclusive(false); // or the last mark could not be taken away
    for (int each = 1; each <= count(); ++each)
        option(each).setChecked(each == number);
    buttons_.setExclusive(true);
}

meinecombobox::meinecombobox(uni_form& form, const QString& name, const QStringList& items, Action on_change)
    : QComboBox(&form)
{
    setObjectName(name);
    setSizeAdjustPolicy(AdjustToContents);
    setMaxVisibleItems(20);
    addItems(items);
    // Sent when the user picks an item, even the same one again, but not when the program changes
    // the index.
    form.on(*this, &QComboBox::activated, std::move(on_change));
}

void meinecombobox::set_items(const QStringList& items, const QString& chosen)
{
    clear();
    addItems(items);
    // The search ignores case. Without a match the index is -1 and nothing is selected.
    setCurrentIndex(findText(chosen, Qt::MatchFixedString));
}

meinelistbox::meinelistbox(uni_form& form, const QString& name, Action on_change) : QListWidget(&form)
{
    setObjectName(name);
    form.on(*this, &QListWidget::itemSelectionChanged, std::move(on_change));
}

void meinelistbox::set_items(const QStringList& items, const QString& chosen)
{
    const QSignalBlocker silence(this);
    clear();
    addItems(items);
    // Without a match the lookup yields a null pointer, and no item becomes current.
    setCurrentItem(findItems(chosen, Qt::MatchFixedString).value(0));
}

QString meinelistbox::chosen() const
{
    const auto marked = selectedItems();
    return marked.isEmpty() ? QString() : marked.front()->text();
}

meinspinner::meinspinner(uni_form& form, const QString& name, int lowest, int highest, Action on_change)
    : QSpinBox(&form)
{
    setObjectName(name);
    setRange(lowest, highest);
    // While 12 is being typed, the 1 alone is not reported; the value is sent once the entry is
    // complete.
    setKeyboardTracking(false);
    setAlignment(Qt::AlignRight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    form.on(*this, &QSpinBox::valueChanged, std::move(on_change));
}

void meinspinner::set_value(int value)
{
    const QSignalBlocker silence(this);
    if (value != this->value()) // a refresh must not wipe out what is being typed
        setValue(value);
}

void meinspinner::set_range(int lowest, int highest)
{
    const QSignalBlocker silence(this);
    // Qt moves a value outside the new limits to the nearest one, and with signals blocked this
    // happens without an action.
    if (lowest != minimum() || highest != maximum())
        setRange(lowest, highest);
}

bool meinspinner::finish_entry()
{
    // Takes over the typed text at once; if the value changes, the action runs before this
    // returns.
    interpretText();
    return true;
}

void meinspinner::focusInEvent(QFocusEvent* event)
{
    QSpinBox::focusInEvent(event);
    // On a mere return to the window the old selection stays, or the next key would replace the
    // whole number.
    if (event->reason() != Qt::ActiveWindowFocusReason)
        selectAll();
}

editfeld::editfeld(uni_form& form, const QString& name, Action on_commit)
    : QPlainTextEdit(&form), form_(form), on_commit_(std::move(on_commit))
{
    setObjectName(name);
    setTabChangesFocus(true);
}

bool editfeld::finish_entry()
{
    if (document()->isModified()) {
        // Cleared before the action, so that if it leads back here, for instance by moving the
        // focus, the text is not committed twice.
        document()->setModified(false);
        form_.act(on_commit_);
    }
    return true;
}

void editfeld::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    if (form_.ends_entry(*event))
        finish_entry();
}

} // namespace kovelmar
