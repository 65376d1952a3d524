#pragma once

#include "app/application.h"
#include "ui/window_dialogs.h"

namespace kovelmar {

/// The application as a director gets it: on his data folder, with real dialogs, clock and sounds.
class Program {
public:
    Program();
    ~Program();

    Application& application() { return application_; }

private:
    WindowDialogs dialogs_;
    SystemClock clock_;
    Club club_;
    Application application_{club_};
};

} // namespace kovelmar
