#pragma once

#include "core/clock.h"
#include "core/data_folder.h"
#include "core/dialogs.h"
#include "core/error_boundary.h"
#include "core/failure.h"
#include "core/settings.h"
#include "core/texts.h"
#include "core/tips.h"

#include <functional>

namespace kovelmar {

inline constexpr char kvversion[] = "3.4";

using SoundPlayer = std::function<void(const QString& wave_file)>;

/// What every part of the program works with: the club's data and the way to its director.
/// It is ready for use after `start_up` (core/startup.h).
class Club {
public:
    /// Touches no file.
    Club(const QString& datapath, const QString& startpath, Dialogs& dialogs, const Clock& clock, SoundPlayer play);

    DataFolder& data() { return data_; }
    const DataFolder& data() const { return data_; }
    Dialogs& dialogs() const { return dialogs_; }
    const Clock& clock() const { return clock_; }
    Settings& settings() { return settings_; }
    Texts& texts() { return texts_; }
    const Texts& texts() const { return texts_; }
    Tips& tips() { return tips_; }
    ErrorBoundary& errors() { return errors_; }

    const BasicsRow& basics() const { return settings_.basics(); }
    void change_basics(const std::function<void(BasicsRow&)>& edit) { settings_.change(edit); }

    /// Starts playing a wave file; an empty name plays nothing.
    void signal(const QString& signaldatei) const;

    /// Runs a user's action, see `ErrorBoundary::attempt`.
    bool attempt(const std::function<void()>& action, std::source_location where = std::source_location::current())
    {
        return errors_.attempt(action, where);
    }

    /// Runs a polling timer's work as an action that holds the busy flag. Skips it, and returns false, when the flag
    /// is set.
    bool tick(const std::function<void()>& work, std::source_location where = std::source_location::current());

    /// The busy flag.
    bool stoptimer() const { return busy_ > 0; }

private:
    friend class BusyGuard;

    Dialogs& dialogs_;
    const Clock& clock_;
    SoundPlayer play_;
    DataFolder data_;
    Settings settings_{data_};
    Texts texts_;
    Tips tips_;
    ErrorBoundary errors_{*this};
    int busy_ = 0;
};

/// Holds the busy flag for as long as it lives, so that the polling timers skip their ticks. Guards may nest.
class BusyGuard {
public:
    explicit BusyGuard(Club& club) : club_(club) { ++club_.busy_; }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;
    ~BusyGuard() { --club_.busy_; }

private:
    Club& club_;
};

} // namespace kovelmar
