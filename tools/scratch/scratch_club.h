/*
 * Gives command line tools a working club without a user or a lasting data folder. ScratchClub
 * starts a Club in a temporary folder and passes it the dialogs that answer for the absent user,
 * so code that asks or reports runs through without waiting.
 */
#pragma once

#include "core/club.h"
#include "core/startup.h"
#include "platform/folders.h"

#include <QTemporaryDir>

#include <cstdio>

namespace kovelmar::tools {

/// Nobody is there: messages go to the error output, and questions get their preselected answer.
class UnattendedDialogs : public Dialogs {
public:
    Answer choose(const Question& question) override { return question.preselected; }
    void notice(const QString&) override {}
    void showtop(const QString& caption, const QString& text, bool) override { show_message(text, {}, caption); }
    void showhint(Tip) override {}
    QString prompt(const QString&, const QString&) override { return {}; }
    std::optional<QString> choose_file_to_open(const FileRequest&) override { return std::nullopt; }
    std::optional<QString> choose_folder(const QString&, const QString&) override { return std::nullopt; }
    void show_progress(const QString&) override {}

private:
    void show_message(const QString& text, Icon, const QString&) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
    std::optional<QString> ask_file_to_save(const FileRequest&) override { return std::nullopt; }
};

/// A started club on a fresh data folder, which is deleted with it.
class ScratchClub {
public:
    ScratchClub()
    {
        // The folder is tested first, so start_up() does not run on a folder that could not be
        // made.
        if (!folder_.isValid() || !start_up(club_))
            throw Failure("The temporary data folder could not be set up.");
    }

    Club& club() { return club_; }
    DataFolder& data() { return club_.data(); }

private:
    // The order of the members matters: the club is built from the three above it and, being last,
    // is destroyed before them, while its folder still exists.
    QTemporaryDir folder_;
    UnattendedDialogs dialogs_;
    SystemClock clock_;
    Club club_{folder_.filePath("Kovelmar/"), platform::program_folder(), dialogs_, clock_, [](const QString&) {}};
};

} // namespace kovelmar::tools
