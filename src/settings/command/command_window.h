#pragma once

#include "settings/command/browse_window.h"
#include "ui/window_slot.h"

namespace kovelmar::settings {

/// The window `command`, in which the director, guided by support, inspects and repairs the tables.
class CommandWindow : public uni_form {
public:
    struct Hooks {
        /// Null when none is open.
        std::function<Tournament*()> open_tournament;
        /// Runs when a command has changed a table.
        Action show_changes;
    };

    CommandWindow(Desk& desk, Hooks hooks);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void unload() override { browsewi_.close(); }

private:
    void enter();
    void runcommand(const QString& command);
    void browse(const QString& what);
    void show_value(const QString& expression);
    void run_statement(const QString& statement);
    Sql sql() const { return {club(), hooks_.open_tournament()}; }

    Hooks hooks_;
    QString commandbuffer_;
    QString lastcommand_;
    QString browsed_query_; ///< empty for the list of tables
    editfeld edit1_{*this, "Edit1"};
    WindowSlot<BrowseWindow> browsewi_;
};

} // namespace kovelmar::settings
