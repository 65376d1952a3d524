#pragma once

#include "devices/bridgemate/link.h"
#include "scratch/scratch_club.h"
#include "tournament/tournament.h"

#include <map>

namespace kovelmar::crashloop {

/// What a data folder holds that must not get lost: a text for each entrant, result and place, by its description.
using Holdings = std::map<QString, QString>;

/// Says yes to every question, gives up what has failed, and remembers what he is told.
class Director : public tools::UnattendedDialogs {
public:
    Answer choose(const Question& question) override;
    std::optional<QString> choose_file_to_open(const FileRequest&) override { return file_to_open; }

    QString file_to_open;
    QStringList told;

private:
    void show_message(const QString& text, Icon, const QString&) override { told << text; }
};

/// One run of the program without its windows.
class Program {
public:
    explicit Program(const QString& datapath);

    /// Starts, and opens the evening's tournament if there is one yet.
    bool start();

    /// Of all tournaments in the list. Closes the open one.
    Holdings holdings();

    Group& group() const { return tournament->first_group(); }

    Director director;
    SystemClock clock;
    Club club;
    std::unique_ptr<Tournament> tournament;
    bridgemate::Link link{club};
};

} // namespace kovelmar::crashloop
