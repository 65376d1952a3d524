#pragma once

#include "engine/bridge.h"

#include <QString>

namespace kovelmar {
class Group;
struct BasicsRow;
} // namespace kovelmar

/// The options that the control program keeps in the registry.
namespace kovelmar::bridgemate {

inline constexpr char options_key[] = R"(Software\VB and VBA Program Settings\RFCM\Settings)";

/// Whether the players key the hands at their tables.
bool enterhandrecord();

/// Whether our own settings have the terminals ask for member numbers in an event of this form.
bool demands_member_numbers(const BasicsRow& basics, Form form);

/// Whether the terminals will ask for them, by our settings or else by the control program's own option.
bool asks_member_numbers(const BasicsRow& basics, Form form);

/// Sets the options for this group's kind of event, unless the control program is in the mode that keeps its own.
void write_options(const Group& group);

} // namespace kovelmar::bridgemate
