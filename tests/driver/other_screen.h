#pragma once

#include <QRect>

namespace kovelmar::test {

/// The free area that a task bar leaves on a smaller screen than the test screen. The unseen screen has no task bar,
/// so it is made as large as the free area and placed where that begins.
struct FreeArea {
    const char* name; ///< as a test's name ends with it
    QRect free;
};

/// Laptops and older screens with the task bar at the bottom or at the left, and a director's with it at the bottom.
inline constexpr FreeArea laptop{"laptop", {0, 0, 1366, 728}};
inline constexpr FreeArea older_screen{"older_screen", {0, 0, 1024, 740}};
inline constexpr FreeArea older_screen_bar_left{"older_screen_bar_left", {40, 0, 984, 740}};
inline constexpr FreeArea directors_screen{"directors_screen", {0, 0, 1920, 1040}};

/// Whether this program runs on a screen whose free area is `area`. The unseen screen is made once, at the start, so
/// a test that wants another one runs again in a program of its own on it:
///
///     if (!on_screen(laptop))
///         return run_on_screen(laptop);
bool on_screen(const FreeArea& area);
/// Runs the current test again, in a program of its own whose screen has `area` as its free area, and fails as the
/// test fails there.
void run_on_screen(const FreeArea& area);

/// The variable through which such a program learns its screen, as "x,y,width,height".
inline constexpr char screen_variable[] = "KOVELMAR_TEST_SCREEN";

} // namespace kovelmar::test
