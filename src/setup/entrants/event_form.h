#pragma once

#include "engine/bridge.h"

namespace kovelmar {
class Group;
}

namespace kovelmar::setup {

/// Fits a group that has not started to its form: team numbers, single players, the club's usual rounds, the
/// movements on offer.
void set_turnierform(Group& group);

/// Whether the form can still be chosen: the tournament has this one group, and it has not started.
bool may_change_form(const Group& group);

/// Turns the tournament into one of another form, unless results stand in the way; the director is then told.
void change_form(Group& group, Form form);

} // namespace kovelmar::setup
