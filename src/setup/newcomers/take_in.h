#pragma once

namespace kovelmar {
class Group;
namespace bridgemate {
class Link;
}
} // namespace kovelmar

namespace kovelmar::setup {

enum class TakenIn { nothing, latecomer, rover_pair };

/// Takes in a pair that comes after the start, once the director has confirmed it: where a pair sits out it is the
/// latecomer, in a full field the rover pair. The terminals are told. Nothing, after telling the director, while an odd
/// field's sit-out pair is unknown, when play is too far on, or when the movement has no path for a rover pair.
TakenIn take_in_pair(Group& group, bridgemate::Link& link);

} // namespace kovelmar::setup
