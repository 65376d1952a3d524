#pragma once

#include "tournament/group.h"

namespace kovelmar {
struct BasicsRow;
}

namespace kovelmar::setup {

enum class EntrantOrder { id, name1, name2, table, number, average };

/// The group's lines in that order. Those that lack what is sorted by come last, the blank ones at the very end.
std::vector<TeilnehmRow> sorted_entrants(const Group& group, EntrantOrder order);

/// Changes one line of the group.
void change_entrant(Group& group, const TeilnehmRow& line, const std::function<void(TeilnehmRow&)>& edit);

/// The next step of the cycle nothing, member's fee, guest's fee. Any other amount above the member's fee stays.
double set_tg(double geld, const BasicsRow& basics);

double total_table_money(const Group& group);

/// Also gives the number to the players of that name in the player list.
void set_member_number(Group& group, const TeilnehmRow& line, QString TeilnehmRow::*name, int TeilnehmRow::*dbv_nr,
                       int typed);

/// Sets each line's `avgcp` to the club points per playing day of its pair, or of its whole team.
void work_out_averages(Group& group);

} // namespace kovelmar::setup
