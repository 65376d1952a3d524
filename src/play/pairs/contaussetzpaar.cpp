/*
 * A framed prompt, hidden at first, that gets the sit-out number either from the director or from
 * the group. ask_if_unknown shows it when the number is needed. If the group reports the number
 * meanwhile, the input field gives way to a plain label, and OK then only closes the prompt.
 */
#include "play/pairs/contaussetzpaar.h"

#include "tournament/group.h"
#include "tournament/pairs/sit_out.h"
#include "ui/layout.h"

#include <QBoxLayout>

namespace kovelmar::play {

contaussetzpaar::contaussetzpaar(uni_form& form, Group& group, QWidget& afterwards)
    : QFrame(&form), form_(form), group_(group), afterwards_(afterwards)
{
    setObjectName("getaussetzpaar");
    setFrameStyle(QFrame::Box);
    setLineWidth(3);
    setAutoFillBackground(true);
    setLayout(column({
        row({label(form, "Aussetzen gegen Paar", schrift::Look::heading), txtaussetzpaar_, lblaussetzpaar_, stretch}),
        lblwarten_,
        row({stretch, cmbok_}),
    }));
    setTabOrder(&txtaussetzpaar_, &cmbok_);
    txtaussetzpaar_.set_number(0);
    lblaussetzpaar_.hide();
    hide();
    form.on(group, &Group::sit_out_known, [this] { show_known(group_.aussetzpaar()); });
}

void contaussetzpaar::ask_if_unknown()
{
    const TurnierRow event = group_.row();
    // teilnehmer counts players: 26 make 13 pairs, which is odd, so the prompt is due as long as
    // aussetzp is 0.
    const int pairs = event.teilnehmer / 2;
    if (event.t_form != Form::pairs || pairs % 2 == 0 || event.aussetzp != 0)
        return;
    centre();
    show();
    raise();
    txtaussetzpaar_.setFocus();
}

void contaussetzpaar::centre()
{
    const int width = std::max(form_.px(320), minimumSizeHint().width());
    QRect place(0, 0, width, std::max(heightForWidth(width), minimumSizeHint().height()));
    place.moveCenter(form_.rect().center());
    setGeometry(place);
}

void contaussetzpaar::show_known(int aussetzpaar)
{
    txtaussetzpaar_.hide();
    txtaussetzpaar_.set_number(aussetzpaar);
    lblwarten_.hide();
    lblaussetzpaar_.setNum(aussetzpaar);
    lblaussetzpaar_.show();
}

void contaussetzpaar::accept()
{
    // The field is hidden once show_known has run. The number then came from the group itself and
    // is not stored again.
    if (!txtaussetzpaar_.isHidden())
        set_sit_out_pair(group_, txtaussetzpaar_.whole_number());
    hide();
    afterwards_.setFocus();
}

} // namespace kovelmar::play
