#pragma once

#include <QSize>

namespace kovelmar {

class Club;

/// Makes the club ready for use: fills the data folder, makes sure that no other copy of the program runs, upgrades
/// and opens the global tables, and loads settings, language and tips. False when the program has to end, which the
/// director has then been told.
bool start_up(Club& club);

/// `ff`: the font size in ninths, reduced until a layout of 800 x 545 fits the area of a maximised window.
double scale_factor(int myfontsize, QSize available);

} // namespace kovelmar
