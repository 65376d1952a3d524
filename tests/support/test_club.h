#pragma once

#include "core/club.h"
#include "support/manual_clock.h"
#include "support/sandbox.h"
#include "support/scripted_dialogs.h"

#include <QTemporaryDir>

#include <deque>

namespace kovelmar::test {

/// A club that has just started on a fresh data folder made from the shipped files. An error that reaches the boundary
/// fails the test unless it was expected. Hold one as a member, or derive a fixture from it.
class TestClub {
public:
    enum class Start { now, later };

    explicit TestClub(Start when = Start::now);
    ~TestClub();

    Club& club() { return *club_; }
    DataFolder& data() { return club_->data(); }
    QString datapath() const { return folder_.filePath("Kovelmar/"); }

    /// Closes all tables, as the end of the program does.
    void stop() { club_.reset(); }

    /// A new club on the same data folder that has not been through the start-up.
    Club& renew();

    /// Starts the program, anew if it runs, on the same data folder. False when start-up ends it.
    bool start();

    /// The next error gets this choice in the error dialog.
    void expect_error(ErrorChoice choice) { choices_.push_back(choice); }

    ScriptedDialogs dialogs;
    ManualClock clock;
    QStringList sounds;
    std::vector<ErrorCase> errors;

private:
    ErrorChoice decide(const ErrorCase& error);

    QTemporaryDir folder_;
    std::deque<ErrorChoice> choices_;
    std::unique_ptr<Club> club_;
};

} // namespace kovelmar::test
