/*
 * Answers the program's dialogs from a queue of expected steps and records what was shown. Tests
 * queue steps with the expect functions; questions, prompts and file dialogs then take them in
 * that order through next_reply. Messages, notices and progress need no step.
 */
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace kovelmar::test {

ScriptedDialogs::~ScriptedDialogs()
{
    for (const Step& step : script_)
        ADD_FAILURE() << "An expected dialog never came: " << step.text.toStdString();
}

void ScriptedDialogs::expect_question(const QString& text, Answer answer)
{
    script_.push_back({text, answer});
}

void ScriptedDialogs::expect_prompt(const QString& text, const QString& typed)
{
    script_.push_back({text, typed});
}

void ScriptedDialogs::expect_file(const std::optional<QString>& path)
{
    // The empty text is contained in any title, so this step fits whichever file or folder dialog
    // comes next.
    script_.push_back({{}, path});
}

QStringList ScriptedDialogs::take_messages()
{
    return std::exchange(messages, {});
}

template <class Reply>
Reply ScriptedDialogs::next_reply(const QString& shown, Reply otherwise)
{
    // The type of the reply tells the kinds of dialog apart, so a prompt cannot use up a
    // question's step. A step that does not fit stays at the front and is reported again by the
    // destructor.
    if (script_.empty() || !std::holds_alternative<Reply>(script_.front().reply) ||
        !shown.contains(script_.front().text)) {
        ADD_FAILURE() << "Unexpected dialog: " << shown.toStdString();
        return otherwise;
    }
    // Copied before pop_front destroys the step.
    const Reply reply = std::get<Reply>(script_.front().reply);
    script_.pop_front();
    return reply;
}

Answer ScriptedDialogs::choose(const Question& question)
{
    questions.push_back(question);
    // An unexpected question gets its last button, so that the program can go on after the failure
    // is noted.
    const Answer answer = next_reply(question.text, question.buttons.back());
    EXPECT_EQ(std::ranges::count(question.buttons, answer), 1) << "No such button: " << question.text.toStdString();
    // Runs after the step is taken but before the caller has the answer. A dialog opened in here
    // uses the next step.
    if (while_showing)
        while_showing();
    return answer;
}

QString ScriptedDialogs::prompt(const QString&, const QString& question)
{
    return next_reply(question, QString()).trimmed();
}

std::optional<QString> ScriptedDialogs::choose_file_to_open(const FileRequest& request)
{
    file_requests.push_back(request);
    // Without a fitting step the result is empty, as if the user had cancelled.
    return next_reply(request.title, Path());
}

std::optional<QString> ScriptedDialogs::ask_file_to_save(const FileRequest& request)
{
    // Saving and choosing a folder end in the same function, so their requests are also recorded
    // in file_requests.
    return choose_file_to_open(request);
}

std::optional<QString> ScriptedDialogs::choose_folder(const QString& title, const QString& start)
{
    return choose_file_to_open({.title = title, .proposal = start});
}

void ScriptedDialogs::show_progress(const QString& text)
{
    if (!text.isEmpty())
        progress << text;
}

void ScriptedDialogs::show_message(const QString& text, Icon, const QString&)
{
    messages << text;
    if (while_showing)
        while_showing();
}

} // namespace kovelmar::test
