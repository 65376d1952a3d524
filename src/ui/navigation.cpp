/*
 * Builds the bar's four buttons and sends three of them to the window's navigator. The group is
 * asked for at each click, so the bar follows a window that switches groups.
 */
#include "ui/navigation.h"

#include "ui/layout.h"
#include "ui/navigator.h"

#include <QBoxLayout>

namespace kovelmar {

// The button actions use `form_` and `group_`, which are initialised after the buttons; they run
// on a click, when both are set.
navigation::navigation(uni_form& form, std::function<Group&()> group)
    : QWidget(&form),
      cmb_teilnehmer(form, "cmb_teilnehmer", "Teiln.", [this] { form_.navigator().show_entrants(group_()); }),
      cmb_spiel(form, "cmb_spiel", "Scores", [this] { form_.navigator().show_play(group_()); }),
      cmb_ergebnis(form, "cmb_ergebnis", "Ergebnis", [this] { show_result(); }),
      cmb_drucken(form, "cmb_drucken", "Drucken"), form_(form), group_(std::move(group))
{
    setObjectName("contnavi");
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setLayout(row({cmb_teilnehmer, cmb_spiel, cmb_ergebnis, cmb_drucken}));
    layout()->setContentsMargins({});
    layout()->setSpacing(form.px(3));
}

bool navigation::show_result()
{
    const bool shown = form_.navigator().show_result(group_());
    // Without a result the print button keeps its present state.
    if (shown)
        cmb_drucken.set_available(true);
    return shown;
}

} // namespace kovelmar
