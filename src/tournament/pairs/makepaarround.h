#pragma once

namespace kovelmar {

class Group;
struct TeilnehmRow;

/// Whether this is the placeholder "Fehlt", who fills up the field of an individual.
bool is_missing_player(const TeilnehmRow& entrant);

/// Gives a pairs or individual group that starts one open result row for each board at each table in each round of its
/// `db_move`. Whatever rows it had are lost; those of the session's other groups stay as they are.
void makepaarround(Group& group);

} // namespace kovelmar
