#pragma once

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace kovelmar::tools {

/// Paints the open windows, prints the number of resident pages and ends the process at once.
[[noreturn]] inline void paint_and_report()
{
    QApplication::processEvents();
    for (QWidget* window : QApplication::topLevelWidgets())
        window->repaint();

    long mapped = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> mapped >> resident;
    std::printf("%ld\n", resident);
    std::fflush(stdout);
    std::_Exit(EXIT_SUCCESS);
}

} // namespace kovelmar::tools
