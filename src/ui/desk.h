#pragma once

#include "ui/printers.h"

class QWidget;

namespace kovelmar {

class Club;
class Navigator;

/// What all windows share. The application owns it, and it outlives every window.
struct Desk {
    Club& club;
    Navigator& navigator;
    double ff = 1;                  ///< the scale of the windows that are opened from now on
    QWidget* main_window = nullptr; ///< every other window lies over it
    std::shared_ptr<Printers> printers = system_printers();
};

} // namespace kovelmar
