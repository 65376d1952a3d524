/*
 * Reports a picked or typed group name through one path, finish_entry(), which compares it with
 * the last committed name.
 */
#include "settings/group_chooser.h"

#include <QLineEdit>

namespace kovelmar::settings {

GroupChooser::GroupChooser(uni_form& form, const QString& name, int length, Action on_commit)
    : meinecombobox(form, name, {}, [this] { finish_entry(); }), form_(form), on_commit_(std::move(on_commit))
{
    setEditable(true);
    setInsertPolicy(NoInsert);
    lineEdit()->setMaxLength(length);
    form.on(*lineEdit(), &QLineEdit::editingFinished, [this] { finish_entry(); });
}

void GroupChooser::set_groups(const QStringList& groups, const QString& chosen)
{
    committed_ = chosen;
    set_items(groups, chosen);
    setEditText(chosen);
}

bool GroupChooser::finish_entry()
{
    // The new name is stored before the action runs, so a second signal for the same entry does
    // nothing.
    if (std::exchange(committed_, chosen()) != chosen())
        form_.act(on_commit_);
    return true;
}

} // namespace kovelmar::settings
