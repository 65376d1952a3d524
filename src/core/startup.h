#pragma once

#include <QSize>

namespace kovelmar {

class Club;

/// Makes the club ready for use: fills the data folder, makes sure that no other copy of the program runs, upgrades
/// and opens the global tables, and loads settings, language and tips. False when the program has to end, which the
/// director has then been told.
bool start_up(Club& club);

/// The largest window for each unit of scale, in pixels: the first settings page is the widest, it and
/// "Weitere Turnierdaten" the tallest. Their texts go by whole points, so they grow a little unevenly with the scale,
/// but never beyond this.
inline constexpr QSize largest_window{925, 570};
/// What Windows draws round a window that is not maximised: the title bar and the borders, which do not scale.
inline constexpr QSize window_frame{16, 39};

/// `ff`: the font size in ninths, reduced until the largest window, in its frame, fits `available`, the free area of
/// the screen.
double scale_factor(int myfontsize, QSize available);

} // namespace kovelmar
