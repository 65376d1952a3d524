#pragma once

#include "ui/controls.h"

namespace kovelmar::settings {

/// The drop-down list of the player groups, which takes a typed name too. `on_commit` runs when a name is picked, or
/// when the list is left after typing.
class GroupChooser : public meinecombobox, public Entry {
public:
    GroupChooser(uni_form& form, const QString& name, int length, Action on_commit);

    /// Shows `chosen` even when it is not among the groups.
    void set_groups(const QStringList& groups, const QString& chosen);
    QString chosen() const { return currentText().trimmed(); }

    bool finish_entry() override;

private:
    uni_form& form_;
    Action on_commit_;
    QString committed_;
};

} // namespace kovelmar::settings
