#pragma once

#include "core/tables/team_all.h"
#include "results/common/upload_file.h"

#include <array>
#include <span>

namespace kovelmar::results {

/// A team as the web site lists it.
struct UploadedTeam {
    int team_nr = 0;
    double punkte = 0;
    int platz = 0;
    int cps = 0;
    QString names;
    std::array<int, 4> dbv{}; ///< The member numbers.
};

/// The upload file of a team group, from its teams in the order of the standings and its rows of the score table.
QStringList team_upload_lines(const DataFolder& data, const TurnierRow& group, std::span<const UploadedTeam> teams,
                              std::span<const TeamScoreRow> scores);

} // namespace kovelmar::results
