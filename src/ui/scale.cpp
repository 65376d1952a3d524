/*
 * Turns a chosen font size into a scale for the primary screen, and a scale back into whole
 * points, rounded down.
 */
#include "ui/scale.h"

#include "core/startup.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace kovelmar {

QSize usable_screen()
{
    return QGuiApplication::primaryScreen()->availableSize();
}

double screen_scale(int myfontsize)
{
    return scale_factor(myfontsize, usable_screen());
}

int scaled_font_size(double ff, int design_size)
{
    constexpr double slack = 0.001; // 9 * (11 / 9.0) must not come out as 10
    return static_cast<int>(design_size * ff + slack);
}

int fitting_font_size(int myfontsize, QSize screen)
{
    // The floor of 9 wins even where the screen's scale would give fewer points.
    return std::max(scaled_font_size(scale_factor(myfontsize, screen)), design_font_size);
}

int largest_font_size(QSize screen)
{
    constexpr int beyond_any_screen = 99;
    return fitting_font_size(beyond_any_screen, screen);
}

} // namespace kovelmar
