/*
 * Turns the Enter key into the running of the command under the cursor. The event filter calls
 * enter(), which extracts the command and hands it to runcommand(); that picks closing, browsing,
 * evaluating or running a statement. The text of the field is rebuilt from commandbuffer_ after
 * each run, and browsed_query_ remembers which query the browse window shows, so that a later
 * change can refresh it.
 */
#include "settings/command/command_window.h"

#include "core/club.h"
#include "engine/comparison.h"
#include "settings/command/command_text.h"
#include "ui/layout.h"

#include <QBoxLayout>
#include <QDir>
#include <QKeyEvent>

namespace kovelmar::settings {

CommandWindow::CommandWindow(Desk& desk, Hooks hooks) : uni_form(desk, "command", "Command"), hooks_(std::move(hooks))
{
    const QString reminder = "SELECT, INSERT, UPDATE, DELETE  ·  ? Ausdruck  ·  brow Tabelle  ·  QUIT";
    set_content(column({grow(edit1_), label(*this, reminder, schrift::Look::note)}));
    set_design_size(560, 300);
    edit1_.installEventFilter(this);
}

bool CommandWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !is_enter(static_cast<QKeyEvent*>(event)->key()))
        return uni_form::eventFilter(watched, event);
    act([this] { enter(); });
    // Enter is used up here, so the field adds no line break of its own; enter() inserts one where
    // it is wanted.
    return true;
}

void CommandWindow::enter()
{
    QTextCursor cursor = edit1_.textCursor();
    const TypedCommand found = command_at(edit1_.toPlainText(), cursor.position());
    if (!found.is_complete) {
        // The new line goes to the end of the command, even if the cursor stands in the middle of
        // it.
        cursor.setPosition(found.end);
        cursor.insertBlock();
        edit1_.setTextCursor(cursor);
        return;
    }
    if (!found.command.isEmpty()) {
        runcommand(found.command);
        // A command run twice in a row enters the buffer once. One that failed is kept too,
        // because runcommand() catches the error, and so it can be corrected.
        if (std::exchange(lastcommand_, found.command) != found.command)
            commandbuffer_ += found.typed + '\n';
    }
    edit1_.setPlainText(commandbuffer_);
    edit1_.moveCursor(QTextCursor::End);
}

void CommandWindow::runcommand(const QString& command)
{
    try {
        if (same_text(command, u"QUIT"))
            close();
        else if (begins_with(command, "brow"))
            browse(command.section(' ', 1).trimmed());
        else if (command.startsWith('?'))
            show_value(command.mid(1).trimmed());
        else
            run_statement(command);
    } catch (const std::exception& error) {
        dialogs().tell(error.what(), Icon::stop, "Error");
    }
}

void CommandWindow::browse(const QString& what)
{
    if (!what.isEmpty())
        return run_statement("SELECT * FROM " + what);

    SqlResult list{.columns = {"Tabelle", "Datei"}};
    for (const auto& [name, path] : sql().tables())
        list.rows.push_back({name, QDir(club().data().datapath()).relativeFilePath(path)});
    // With a query left here, the next change would put its rows in place of the list of tables.
    browsed_query_.clear();
    browsewi_.open(desk(), "Tabellen", list);
}

void CommandWindow::show_value(const QString& expression)
{
    const QVariant value = sql().evaluate(expression);
    if (value.isNull())
        dialogs().notice(shown_value(value, 0));
    else
        dialogs().tell(shown_value(value, 0));
}

void CommandWindow::run_statement(const QString& statement)
{
    const SqlResult result = sql().run(statement);
    // Without columns the statement was no query but a change, which the rest of the method makes
    // visible.
    if (!result.columns.isEmpty()) {
        browsed_query_ = statement;
        browsewi_.open(desk(), statement, result);
        return;
    }

    dialogs().notice(QString("Geänderte Zeilen: %1").arg(result.changed_rows));
    // The settings are read anew before the hook runs, so that it finds the changed values.
    club().settings().load();
    hooks_.show_changes();
    if (browsewi_.is_open() && !browsed_query_.isEmpty())
        browsewi_->show_rows(sql().run(browsed_query_));
}

} // namespace kovelmar::settings
