#pragma once

#include "core/tip.h"
#include "ui/controls.h"

#include <QFrame>

namespace kovelmar {

/// The tip box. It floats over the lower right corner of its window, outside the layout, and never takes the focus.
class hints : public QFrame {
    Q_OBJECT

public:
    explicit hints(uni_form& form);

    /// Shows a tip, unless it is hidden for good or another one is showing. `hide()` closes the box.
    void showhint(Tip tip);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void hide_for_good();
    void place();

    uni_form& form_;
    Tip showing_{};
    schrift text_{form_, "hinttext", "", schrift::Look::wrapped};
    meinecheckbox hide_{form_, "hide", "", [this] { hide_for_good(); }};
    schrift hide_label_{form_, "lblhide", "Diesen Tipp nicht mehr anzeigen"};
    schaltflaeche ok_{form_, "hintok", "ok", [this] { hide(); }};
};

} // namespace kovelmar
