#pragma once

#include <QString>

namespace kovelmar {

class Group;

/// Checks the numbers and tables of a started group whose numbers are complete, and settles who sits out in an odd
/// field. With devices at the tables no number may be held twice, in an individual as in pairs. False after telling
/// the director what to correct.
bool testpnummern(Group& group);

/// Whether no number is carried twice. If not, the lines with the lowest such number lose it and the director is told;
/// `where` follows "doppelte Paarnummer(n)" in that message.
bool clear_double_numbers(Group& group, const QString& where = {});

/// How many tables have more than two entrants.
int crowded_tables(const Group& group);

} // namespace kovelmar
