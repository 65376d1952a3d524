#pragma once

#include "core/dialogs.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <variant>
#include <vector>

namespace kovelmar::test {

/// A director who follows a script. Whatever needs an answer must have been expected, in order, or the test fails;
/// so does an expectation that is left over at the end. Whatever needs none is recorded.
class ScriptedDialogs : public Dialogs {
public:
    ~ScriptedDialogs() override;

    /// The next question contains `text` and gets `answer`.
    void expect_question(const QString& text, Answer answer);

    /// The next prompt's question contains `text`; `typed` is the answer.
    void expect_prompt(const QString& text, const QString& typed);

    /// The next file or folder dialog gives `path`; nothing cancels it.
    void expect_file(const std::optional<QString>& path);

    /// The messages since the last call.
    QStringList take_messages();

    QStringList messages;
    QStringList notices;
    QStringList top_notices;
    QStringList progress;
    std::vector<Question> questions;
    std::vector<FileRequest> file_requests;
    std::vector<Tip> tips;

    /// Runs while a message or question is showing, as a timer would.
    std::function<void()> while_showing;

    Answer choose(const Question& question) override;
    void notice(const QString& text) override { notices << text; }
    void showtop(const QString&, const QString& text, bool) override { top_notices << text; }
    void showhint(Tip tip) override { tips.push_back(tip); }
    QString prompt(const QString& title, const QString& question) override;
    std::optional<QString> choose_file_to_open(const FileRequest& request) override;
    std::optional<QString> choose_folder(const QString& title, const QString& start) override;
    void show_progress(const QString& text) override;

private:
    using Path = std::optional<QString>;

    struct Step {
        QString text;
        std::variant<Answer, QString, Path> reply;
    };

    void show_message(const QString& text, Icon icon, const QString& title) override;
    std::optional<QString> ask_file_to_save(const FileRequest& request) override;

    template <class Reply>
    Reply next_reply(const QString& shown, Reply otherwise);

    std::deque<Step> script_;
};

} // namespace kovelmar::test
