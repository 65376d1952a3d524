#pragma once

namespace kovelmar {
class Club;
}

namespace kovelmar::xbase {
class TableFile;
}

namespace kovelmar::play {

/// Copies a session's score table to "backup<number>" in the data folder, over any earlier copy. A copy that cannot be
/// written gets a notice and does not hold up play.
void write_score_backup(Club& club, xbase::TableFile& scores, int number);

} // namespace kovelmar::play
