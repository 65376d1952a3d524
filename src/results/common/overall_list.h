#pragma once

#include "core/club.h"
#include "tournament/group.h"
#include "xbase/table.h"

#include <vector>

namespace kovelmar::results {

/// Writes the overall list of the group's window whole. An award is booked from the list on the disk, and so only once
/// it is there.
template <typename Row>
void write_overall_list(Group& group, const std::vector<Row>& rows)
{
    auto table = xbase::Table<Row>::in_memory();
    table.append_all(rows);
    table.file().save_as(group.club().data().turniere() + group.dbges() + ".dbf");
}

} // namespace kovelmar::results
