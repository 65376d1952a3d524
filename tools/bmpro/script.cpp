/*
 * Obeys text commands by working simulated terminals. `add()` queues lines, and `run()` takes them
 * from the front until none is left or a "wait" has set the pause; a later call goes on from
 * there. "evening" puts a whole plan of further commands into the same queue.
 */
#include "bmpro/script.h"

#include <QProcess>

namespace kovelmar::tools {

void Script::add(const QString& line)
{
    if (const QString command = line.trimmed(); !command.isEmpty() && !command.startsWith('#'))
        lines_.push_back(command);
}

QStringList Script::run()
{
    QStringList done;
    // After "wait 500" the loop ends without blocking, and calls in the next half second do
    // nothing.
    while (!lines_.empty() && pause_.hasExpired()) {
        const QString line = lines_.front();
        // The line leaves the queue before it is obeyed, because "evening" inserts its plan at the
        // front and a later pop would remove the wrong line.
        lines_.pop_front();
        done << (obey(QProcess::splitCommand(line)) ? "ok " : "failed ") + line;
    }
    return done;
}

// Missing words read as empty and missing numbers as 0, so a short command still reaches the
// terminals. Only an unknown command is refused here.
bool Script::obey(const QStringList& words)
{
    const QString command = words.value(0);
    const auto number = [&](int position) { return words.value(position).toInt(); };
    const BoardPlace place{number(1), number(2), number(3), number(4)};

    if (command == "logon" || command == "logoff")
        return terminals_.log_on(number(1), number(2), command == "logon");
    if (command == "number")
        return terminals_.key_number(number(1), number(2), words.value(3), words.value(4));
    if (command == "hands")
        return terminals_.key_hands(number(1), number(2), words.value(3));
    if (command == "result")
        return terminals_.key_result(place, {words.value(5), words.value(6), words.value(7), words.value(8)});
    if (command == "remark")
        return terminals_.key_result(place, {.remarks = words.value(5)});
    if (command == "random")
        return terminals_.key_result(place, terminals_.random_result());
    if (command == "round")
        return terminals_.play_round(number(1));
    if (command == "wait")
        pause_.setRemainingTime(number(1));
    else if (command == "evening")
        plan_evening(number(1));
    else
        return false;
    return true;
}

// Spreads the results of a round evenly over its time: 60 boards in 300 seconds give "wait 5000"
// before each one. A round without boards adds nothing, and so divides by nothing.
void Script::plan_evening(int seconds_per_round)
{
    constexpr int most_rounds = 32;
    QStringList plan{"logon"};
    for (int round = 1; round <= most_rounds; ++round) {
        const std::vector<BoardPlace> places = terminals_.boards_of_round(round);
        for (const auto& [section, table, in_round, board] : places) {
            plan << QString("wait %1").arg(1000 * seconds_per_round / std::ssize(places));
            plan << QString("random %1 %2 %3 %4").arg(section).arg(table).arg(in_round).arg(board);
        }
    }
    // At the front, the plan runs before the lines that were already waiting.
    lines_.insert(lines_.begin(), plan.begin(), plan.end());
}

} // namespace kovelmar::tools
