#pragma once

#include "bmpro/terminals.h"

#include <QDeadlineTimer>

#include <deque>

namespace kovelmar::tools {

/// Does at the terminals what the lines of a script say. docs/bridgemates.md lists the commands.
class Script {
public:
    explicit Script(Terminals& terminals) : terminals_(terminals) {}

    void add(const QString& line);

    /// Runs the lines up to the next pause, and returns each with "ok" or "failed" before it.
    QStringList run();

private:
    bool obey(const QStringList& words);
    void plan_evening(int seconds_per_round);

    Terminals& terminals_;
    std::deque<QString> lines_;
    QDeadlineTimer pause_{0};
};

} // namespace kovelmar::tools
