#pragma once

#include "ui/uni_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include <vector>

/// The plain controls. Each takes its window and its name first. A hook runs inside the error boundary and only for
/// what the director does, never for a value that code sets.
namespace kovelmar {

/// A label. It shows plain text, whatever a name or a server's answer contains.
class schrift : public QLabel {
public:
    enum class Look {
        plain,
        wrapped, ///< breaks into lines
        note,    ///< wrapped and fainter
        strong,
        heading,
    };

    schrift(uni_form& form, const QString& name, const Caption& caption = {}, Look look = Look::plain);
};

/// A label that no code needs to reach, to be put straight into a layout.
schrift* label(uni_form& form, const Caption& caption, schrift::Look look = schrift::Look::plain);

/// A button. Enter presses it while it has the focus. What is being typed is handed over before its action runs.
/// Without an action it is disabled.
class schaltflaeche : public QPushButton {
public:
    schaltflaeche(uni_form& form, const QString& name, const Caption& caption, Action action = {});

    /// Replaces the action, and enables the button if there is one.
    void set_action(Action action);
    /// Enables the button, provided it has an action, or disables it.
    void set_available(bool available) { setEnabled(available && action_); }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Action action_;
};

class meinecheckbox : public QCheckBox {
public:
    meinecheckbox(uni_form& form, const QString& name, const Caption& caption, Action on_change = {});
};

/// Options of which one is chosen. They count from 1, and 0 is none.
class meineoptiongroup : public QWidget {
    Q_OBJECT

public:
    meineoptiongroup(uni_form& form, const QString& name, const std::vector<Caption>& options, Action on_change = {},
                     Qt::Orientation orientation = Qt::Horizontal);

    void set_options(const std::vector<Caption>& options);
    QAbstractButton& option(int number) const { return *buttons_.button(number); }
    int count() const { return static_cast<int>(buttons_.buttons().size()); }
    int value() const { return std::max(buttons_.checkedId(), 0); }
    void set_value(int number);

private:
    uni_form& form_;
    QButtonGroup buttons_;
};

/// A drop-down list.
class meinecombobox : public QComboBox {
public:
    meinecombobox(uni_form& form, const QString& name, const QStringList& items = {}, Action on_change = {});

    /// Replaces the items and shows `chosen`, or nothing when it is not among them.
    void set_items(const QStringList& items, const QString& chosen = {});
};

class meinelistbox : public QListWidget {
public:
    meinelistbox(uni_form& form, const QString& name, Action on_change = {});

    /// Replaces the items and marks `chosen`, or nothing when it is not among them.
    void set_items(const QStringList& items, const QString& chosen = {});
    QString chosen() const;
};

/// A whole number with arrows. A typed number counts when the field is left.
class meinspinner : public QSpinBox, public Entry {
public:
    meinspinner(uni_form& form, const QString& name, int lowest, int highest, Action on_change = {});

    /// Unlike `setValue` and `setRange`, these do not run the hook.
    void set_value(int value);
    void set_range(int lowest, int highest);

    bool finish_entry() override;

protected:
    void focusInEvent(QFocusEvent* event) override;
};

/// Text of several lines. `on_commit` runs when it is left after a change.
class editfeld : public QPlainTextEdit, public Entry {
public:
    editfeld(uni_form& form, const QString& name, Action on_commit = {});

    bool finish_entry() override;

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    uni_form& form_;
    Action on_commit_;
};

} // namespace kovelmar
