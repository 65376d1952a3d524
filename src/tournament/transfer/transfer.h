#pragma once

#include <QString>

#include <optional>

namespace kovelmar {

class Club;

struct ExportRequest {
    int zumturnier = 0; ///< the tournament's key
    /// No messages and no save dialog.
    bool silent = false;
    /// The file's name in the data folder; empty for "export<key>.dat".
    QString dana;
    /// Ask for it only while a connection to a Bridgemate database is open.
    bool with_bws = false;
};

struct ExportResult {
    std::optional<QString> path; ///< of the file in the data folder
    QString failure;             ///< why there is none, for a silent caller to pass on
};

/// Writes the transfer file of a tournament's first session, open or not, and offers to save a copy. After a failure
/// the data folder has no file of that name.
ExportResult turnierexport(Club& club, const ExportRequest& request);

/// Asks for a transfer file and adds its tournament to the list, under new ids where its own are taken. Returns its
/// key. A file that is refused, with a message, changes nothing. No tournament may be open.
std::optional<int> turnierimport(Club& club);

} // namespace kovelmar
