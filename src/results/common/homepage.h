#pragma once

#include "core/http/upload.h"

#include <functional>

namespace kovelmar {
class Club;
class Group;
} // namespace kovelmar

namespace kovelmar::results {

/// A group's results on the club's web site. Every call tells the director how it went.
class Homepage {
public:
    /// What the window of the group contributes.
    struct Hooks {
        /// Writes the upload file. False when there is none to use; the director knows why.
        std::function<bool()> makeexport;
        /// Told when an upload begins and ends.
        std::function<void(bool uploading)> show_upload;
    };

    Homepage(Group& group, Hooks hooks) : group_(group), hooks_(std::move(hooks)) {}

    /// Posts the results, and then the whole tournament if the settings say so. True when the results were posted,
    /// whatever the server made of them.
    bool send();

    /// Saves the upload file where the director chooses, to be sent from another computer.
    void save_upload_file();

    /// Asks the server to delete the results. `linie` is that of `UploadSubject`.
    void withdraw(const QString& linie);

private:
    Club& club() const;
    WebAccount account() const;
    bool has_account(const QString& end_of_example) const;
    QString upload_path() const;
    UploadAnswer upload(const std::function<UploadAnswer()>& post) const;
    UploadAnswer post_upload_file() const;
    void send_tournament_data(int servertid) const;

    Group& group_;
    Hooks hooks_;
};

} // namespace kovelmar::results
