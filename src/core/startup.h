#pragma once

#include <QSize>

#include <array>

namespace kovelmar {

class Club;

/// Makes the club ready for use: fills the data folder, makes sure that no other copy of the program runs, upgrades
/// and opens the global tables, and loads settings, language and tips. False when the program has to end, which the
/// director has then been told.
bool start_up(Club& club);

/// The largest window at each font size from 9 to 18 points, as it opens here or under Wine, whichever is larger: the
/// first settings page is the widest, it and the third the tallest. Their texts go by whole points and their margins
/// partly by pixels, so they do not grow evenly with the font size, and no single size per point would be true of all
/// of them.
inline constexpr std::array<QSize, 10> largest_windows{{
    {1001, 594},
    {1064, 622},
    {1200, 695},
    {1291, 753},
    {1376, 799},
    {1531, 895},
    {1603, 953},
    {1708, 990},
    {1832, 1066},
    {1917, 1125},
}};
/// Each system draws type a little differently: under Wine the first page came out up to one and a half percent wider
/// at some sizes and narrower at others than here, and lines as high. A font size above the smallest is chosen only
/// with this much more room across.
inline constexpr double type_width_slack = 1.02;
/// What Windows draws round a window that is not maximised: the title bar and the borders, which do not scale.
inline constexpr QSize window_frame{16, 39};

/// `ff`: the font size in ninths, reduced until the largest window, in its frame, fits `available`, the free area of
/// the screen. Where not even the smallest font size fits, the windows shrink below it.
double scale_factor(int myfontsize, QSize available);

} // namespace kovelmar
