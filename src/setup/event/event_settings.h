#pragma once

namespace kovelmar {
class Group;
}

/// The numbers that the director sets before a start. Each is stored at once; one that cannot be played is corrected,
/// with a message.
namespace kovelmar::setup {

/// Gives a group that has not started the club's rounds and boards for its form, where it has none.
void take_default_rounds(Group& group);

/// Also works the movement offer out anew.
void set_rounds(Group& group, int runden);
void set_boards_per_round(Group& group, int bpr);
void set_skip_round(Group& group, int hamm_nach);
void set_scramble_round(Group& group, int scram_nach);

/// Before a Mitchell is confirmed: corrects a skip round that the field cannot play, telling the director why.
void settle_skip_round(Group& group);

/// As a Mitchell starts: drops a scramble round that a field below six pairs could not show, so that the group plays
/// what its director saw and a pair that joins later brings no scramble back. A start that is refused keeps the round
/// for the sixth pair.
void settle_scramble_round(Group& group);

} // namespace kovelmar::setup
