#pragma once

#include "app/application.h"
#include "driver/stage.h"
#include "support/matchers.h"
#include "support/test_club.h"

#include <gmock/gmock.h>

namespace kovelmar::test {

/// The real program, started on a fresh data folder with its main window open. Message boxes are answered by `dialogs`
/// and time is told by `clock`; driver/hands.h and driver/eyes.h work the windows. An error that reaches the error
/// dialog fails the test, unless `when_modal("senderror", ...)` expects it.
///
///     TEST_F(Evening, ...)
///     {
///         click("start.cmbneu");
///         type("Meier{Enter}");
///         advance(7min);
///         EXPECT_EQ(cell("start.grid_turnier", 0, "Art"), "Paar");
///     }
///
/// A test of one window opens it on `desk()`.
class Evening : public testing::Test, public TestClub {
protected:
    Evening();

    Application& application() { return *application_; }
    Desk& desk() { return application_->desk(); }

    /// The next modal window has this name. `script` runs while it is showing, and has to close it.
    void when_modal(const QString& window, Action script) { stage_.when_modal(window, std::move(script)); }

    /// Lets time pass, in which the polling timers tick.
    void advance(std::chrono::milliseconds time) { Stage::advance(clock, time); }

    /// Drops the program without any closing steps, as a power cut would, and starts it again on the same folder.
    void restart();
    /// The same on a fresh data folder.
    void move_to_new_computer();

    /// Set once the program has ended.
    std::optional<int> exit_code;

private:
    Stage stage_;
    std::unique_ptr<Application> application_;
};

} // namespace kovelmar::test
