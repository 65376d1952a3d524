#include "ui/scale.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace kovelmar {
namespace {

double largest_scale(QSize screen)
{
    constexpr double design_width = 800;
    constexpr double design_height = 545;
    constexpr int task_bar = 28; // may be covered
    return std::min(screen.width() / design_width, (screen.height() + task_bar) / design_height);
}

} // namespace

QSize usable_screen()
{
    return QGuiApplication::primaryScreen()->availableSize();
}

double scale_factor(int myfontsize, QSize screen)
{
    return std::min(static_cast<double>(myfontsize) / design_font_size, largest_scale(screen));
}

int scaled_font_size(double ff, int design_size)
{
    constexpr double slack = 0.001; // 9 * (11 / 9.0) must not come out as 10
    return static_cast<int>(design_size * ff + slack);
}

int largest_font_size(QSize screen)
{
    return scaled_font_size(largest_scale(screen));
}

} // namespace kovelmar
