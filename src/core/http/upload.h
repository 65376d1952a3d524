#pragma once

#include "platform/helper_programs.h"

#include <QString>

#include <chrono>
#include <optional>

namespace kovelmar {

/// The club's web server and the account on it, as the settings have them.
struct WebAccount {
    QString domain; ///< a host, with ":" and a port and with "?" and further parameters if need be
    QString uploadname;
    QString uploadpw;
};

struct UploadAnswer {
    /// For the director: "Der Server meldet: " and the reply without the password, or why nothing was sent.
    QString postresult;
    /// The server has said "Erfolg": at the end of its reply, white space after it aside, or for an error report
    /// anywhere and in any case.
    bool succeeded = false;
    /// The server's id of the tournament ("Newtid:"); 0 when it names none.
    int servertid = 0;
};

/// Posts files to the club's web site and to the maker. Files go whole; where one cannot be read nothing is sent.
/// A call returns when the server has answered or `reply_limit` is over; meanwhile the event loop keeps turning.
struct Uploader {
    std::chrono::milliseconds reply_limit = std::chrono::seconds(20);
    std::optional<QString> archiver = platform::archiver();

    /// The results upload file, or a delete request in its place.
    UploadAnswer send_results(const WebAccount& account, const QString& path, int turnierid) const;

    /// A transfer file, as "exportid<servertid>.zip", or ".dat" where it cannot be packed. It is deleted in any case.
    UploadAnswer send_tournament_data(const WebAccount& account, const QString& path, int servertid) const;

    /// The error report, with a transfer file if one is given, to the maker's `server`. An empty `path` stands for a
    /// report that could not be written.
    UploadAnswer send_error_report(const QString& server, const QString& path,
                                   const std::optional<QString>& transfer_file = {}) const;
};

} // namespace kovelmar
