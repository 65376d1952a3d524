#pragma once

#include "core/tip.h"

#include <QString>

#include <optional>
#include <vector>

namespace kovelmar {

enum class Icon { none, information, question, warning, stop };

enum class Answer { ok, cancel, yes, no, abort, retry, ignore };

/// A message box with a choice of buttons. An empty title stands for the program's name.
struct Question {
    QString text;
    std::vector<Answer> buttons{Answer::yes, Answer::no};
    Answer preselected = Answer::no;
    Icon icon = Icon::question;
    QString title;
};

/// What a file dialog is opened with.
struct FileRequest {
    QString title;
    QString proposal; ///< the folder to start in, or a whole path
    QString filter;   ///< such as "PBN-Dateien (*.pbn)"; empty for all files
    QString label;    ///< the caption in place of "Dateiname"
    QString button;   ///< when opening: the caption in place of "Öffnen"
};

/// The first extension of a file dialog's `filter`, without its dot: "sql" of "Homepage-Dateien (*.sql)".
QString first_extension(const QString& filter);
/// `path`, with the first extension of a file dialog's `filter` where it has none.
QString with_extension_of(const QString& filter, const QString& path);

/// How code without widgets talks to the director. All texts are plain text.
/// The event loop keeps turning while a call waits for an answer, so timers may fire inside it.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    /// A message box with "OK"; returns when it is closed.
    void tell(const QString& text, Icon icon = Icon::none, const QString& title = {})
    {
        show_message(text, icon, title);
    }

    /// A question with "Ja" and "Nein"; true for "Ja".
    bool ask(const QString& text, Answer preselected = Answer::no, const QString& title = {})
    {
        return choose({.text = text, .preselected = preselected, .title = title}) == Answer::yes;
    }

    /// A question with "OK" and "Abbrechen"; true for "OK".
    bool ask_ok_cancel(const QString& text, Answer preselected = Answer::cancel, const QString& title = {})
    {
        return choose({text, {Answer::ok, Answer::cancel}, preselected, Icon::question, title}) == Answer::ok;
    }

    Answer ask_yes_no_cancel(const QString& text, Answer preselected = Answer::yes, const QString& title = {})
    {
        return choose({text, {Answer::yes, Answer::no, Answer::cancel}, preselected, Icon::question, title});
    }

    /// Any other question; returns one of its buttons.
    virtual Answer choose(const Question& question) = 0;

    /// A short notice that takes no focus, waits for nothing and goes away by itself.
    virtual void notice(const QString& text) = 0;

    /// The window that stays on top until the director closes it ("Eingabefehler"); does not wait. While it is open,
    /// `add` puts the text below the earlier ones; otherwise it replaces them.
    virtual void showtop(const QString& caption, const QString& text, bool add) = 0;

    /// Shows a tip unless it is hidden for good or another one is showing; does not wait.
    virtual void showhint(Tip tip) = 0;

    /// Asks for one line of text. The answer is trimmed, and empty when cancelled.
    virtual QString prompt(const QString& title, const QString& question) = 0;

    /// These return a whole path, or nothing when cancelled.
    virtual std::optional<QString> choose_file_to_open(const FileRequest& request) = 0;
    /// A name typed without an extension gets the filter's, as not every system's dialog adds it.
    std::optional<QString> choose_file_to_save(const FileRequest& request)
    {
        const std::optional<QString> path = ask_file_to_save(request);
        return path ? std::optional(with_extension_of(request.filter, *path)) : std::nullopt;
    }
    virtual std::optional<QString> choose_folder(const QString& title, const QString& start) = 0;

    /// Shows at once what the program is busy with, until the next call; the empty text removes it.
    /// Use it through `ProgressNotice`.
    virtual void show_progress(const QString& text) = 0;

protected:
    virtual void show_message(const QString& text, Icon icon, const QString& title) = 0;
    virtual std::optional<QString> ask_file_to_save(const FileRequest& request) = 0;
};

/// Says what the program is busy with for as long as it lives.
class ProgressNotice {
public:
    ProgressNotice(Dialogs& dialogs, const QString& text) : dialogs_(dialogs) { update(text); }
    ProgressNotice(const ProgressNotice&) = delete;
    ProgressNotice& operator=(const ProgressNotice&) = delete;
    ~ProgressNotice() { update({}); }

    void update(const QString& text) { dialogs_.show_progress(text); }

private:
    Dialogs& dialogs_;
};

} // namespace kovelmar
