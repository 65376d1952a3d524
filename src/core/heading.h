#pragma once

#include <QString>

namespace kovelmar {

struct BasicsRow;
struct TurnierRow;

enum class HeadingFor { group, overall_result };

/// The heading of printed lists: event, date and director, a line feed, and for a group its size and movement.
QString pr_titel(const BasicsRow& basics, const TurnierRow& turnier, HeadingFor subject = HeadingFor::group);

} // namespace kovelmar
