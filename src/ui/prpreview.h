#pragma once

#include "ui/controls.h"
#include "ui/page_view.h"

namespace kovelmar {

/// The maximised window in which the director leafs through a printout, prints it or saves it as PDF.
class prpreview : public uni_form {
public:
    prpreview(Desk& desk, const QString& caption, const print::Pages& pages);

    /// It was closed with Esc.
    bool escaped() const { return escaped_; }

private:
    void turn(int pages);
    void show_position();
    void save_pdf();

    print::Pages pages_;
    bool escaped_ = false;
    PageView view_{*this};
    schaltflaeche cmbdrucken_;
    schaltflaeche cmbpdf_{*this, "cmbpdf", "Als PDF speichern", [this] { save_pdf(); }};
    schaltflaeche cmbzurueck_{*this, "cmbzurueck", "Zurück", [this] { turn(-1); }};
    schrift lblseite_{*this, "lblseite"};
    schaltflaeche cmbweiter_{*this, "cmbweiter", "Weiter", [this] { turn(1); }};
    schaltflaeche cmbkleiner_{*this, "cmbkleiner", "Kleiner", [this] { view_.zoomOut(zoom_step); }};
    schaltflaeche cmbgroesser_{*this, "cmbgroesser", "Größer", [this] { view_.zoomIn(zoom_step); }};
    schaltflaeche cmbfertig_{*this, "cmbfertig", "Fertig", [this] { close(); }};

    static constexpr double zoom_step = 1.25;
};

} // namespace kovelmar
