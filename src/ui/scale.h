#pragma once

#include <QSize>

namespace kovelmar {

/// The font size in points at which a design pixel is a pixel; also the smallest that can be chosen.
inline constexpr int design_font_size = 9;

/// The area that a maximised window gets on the primary screen.
QSize usable_screen();

/// `ff` at a font size on this screen, at start-up and when the font size changes alike: reduced until the largest
/// window, in its frame, fits the free area.
double screen_scale(int myfontsize);

/// The font size in whole points that belongs to a scale.
int scaled_font_size(double ff, int design_size = design_font_size);

/// The largest font size up to `myfontsize` at which the windows fit the screen.
int fitting_font_size(int myfontsize, QSize screen);
/// The largest font size at which every window fits the screen: as far as the font size's arrows go.
int largest_font_size(QSize screen);

} // namespace kovelmar
