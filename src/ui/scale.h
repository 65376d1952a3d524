#pragma once

#include <QSize>

namespace kovelmar {

/// The font size in points at which a design pixel is a pixel; also the smallest that can be chosen.
inline constexpr int design_font_size = 9;

/// The area that a maximised window gets on the primary screen.
QSize usable_screen();

/// The scale `ff` for a font size, reduced until a window of 800 x 545 design pixels fits the screen.
double scale_factor(int myfontsize, QSize screen);

/// The font size in whole points that belongs to a scale.
int scaled_font_size(double ff, int design_size = design_font_size);

/// The largest font size at which such a window still fits the screen.
int largest_font_size(QSize screen);

} // namespace kovelmar
