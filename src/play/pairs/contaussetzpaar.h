#pragma once

#include "ui/controls.h"
#include "ui/textfeld.h"

#include <QFrame>

namespace kovelmar {
class Group;
}

namespace kovelmar::play {

/// Asks for the number against which pairs sit out. It floats over the middle of its window.
class contaussetzpaar : public QFrame {
public:
    /// `afterwards` gets the focus when the prompt has been answered.
    contaussetzpaar(uni_form& form, Group& group, QWidget& afterwards);

    /// Shows the prompt if the group has an odd number of pairs and does not know the missing one.
    void ask_if_unknown();
    void centre();

private:
    void show_known(int aussetzpaar);
    void accept();

    uni_form& form_;
    Group& group_;
    QWidget& afterwards_;
    textfeld txtaussetzpaar_{form_, "txtaussetzpaar", Input::number(3)};
    schrift lblaussetzpaar_{form_, "lblaussetzpaar", "", schrift::Look::heading};
    schrift lblwarten_{form_, "lblwarten",
                       "Oder warten Sie auf die Ermittlung aller spielenden Paarnummern aus den Bridgemate-Anmeldungen",
                       schrift::Look::note};
    schaltflaeche cmbok_{form_, "cmbok", "OK", [this] { accept(); }};
};

} // namespace kovelmar::play
