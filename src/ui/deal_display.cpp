/*
 * Shows a group's stored deals over its window and, in the portrait panel, lets them be typed or
 * deleted. `open` prepares the panel, sets the board and calls `showdeal`, which reads the store
 * afresh and passes the cards to the `HandView`s. Saving and deleting write to the store and then
 * emit `deals_changed`, on which a visible panel redraws itself. `editing_` holds redraws back
 * while cards are typed; closing the panel leaves it set, and the next `open` clears it and drops
 * the typed text.
 */
#include "ui/deal_display.h"

#include "core/club.h"
#include "engine/suit_symbols.h"
#include "tournament/deals/deal_store.h"
#include "tournament/session.h"
#include "ui/layout.h"
#include "ui/look.h"

#include <QBoxLayout>
#include <QGridLayout>

#include <algorithm>

namespace kovelmar {
namespace {

constexpr int highest_board = 99;
constexpr int cards_width = 150;

QColor red_if(bool red)
{
    return red ? QColor(Qt::red) : colour::ink;
}

} // namespace

// Names the widgets by seat and suit, both counted from 1: the first seat has `lblpl1`, and its
// third suit has `lbls13`, `lbl13` and `txt13`.
HandView::HandView(uni_form& form, Seat seat, const Caption& name)
    : seat_(seat), name_(form, QString("lblpl%1").arg(static_cast<int>(seat) + 1), name, schrift::Look::strong)
{
    std::vector<std::vector<LayoutItem>> lines{{name_}};
    for (std::size_t suit = 0; suit < all_suits.size(); ++suit) {
        const QString place = QString("%1%2").arg(static_cast<int>(seat) + 1).arg(suit + 1);
        auto* sign = new schrift(form, "lbls" + place, QString(suit_symbol(all_suits[suit])));
        set_text_colour(*sign, red_if(is_red(all_suits[suit])));
        cards_[suit] = new schrift(form, "lbl" + place);
        cards_[suit]->setMinimumWidth(form.px(cards_width));
        fields_[suit] = new textfeld(form, "txt" + place, Input::capitals(30));
        fields_[suit]->setFixedSize(form.px(cards_width), fields_[suit]->fontMetrics().height() + form.px(6));
        lines.push_back({sign, row({cards_[suit], fields_[suit]})});
    }
    QGridLayout* layout = aligned(lines);
    layout->setContentsMargins({});
    layout->setVerticalSpacing(form.px(1));
    layout->setColumnStretch(1, 1);
    setLayout(layout);
    set_editing(false);
}

void HandView::show_cards(const Holdings& holdings)
{
    for (std::size_t suit = 0; suit < all_suits.size(); ++suit)
        cards_[suit]->setText(holdings.at(seat_, all_suits[suit]));
}

void HandView::mark_name(bool red, bool underlined)
{
    set_text_colour(name_, red_if(red));
    QFont font = name_.font();
    font.setUnderline(underlined);
    name_.setFont(font);
}

// Copies the labels into the fields whichever way it switches, so text left over from an abandoned
// edit does not come back.
void HandView::set_editing(bool editing)
{
    for (std::size_t suit = 0; suit < all_suits.size(); ++suit) {
        fields_[suit]->set_text(cards_[suit]->text().trimmed());
        fields_[suit]->setVisible(editing);
        cards_[suit]->setVisible(!editing);
    }
    // A proxy to a hidden field would catch Tab: it could not leave the panel.
    setFocusProxy(editing ? fields_.front() : nullptr);
}

// "A 10 9" becomes "A T 9" and then "AT9". The index is the suit's enum value, while the
// constructor filled the fields in `all_suits` order, so the two must agree.
QString HandView::typed(Strain suit) const
{
    return fields_.at(static_cast<std::size_t>(suit))->text().replace("10", "T").remove(' ');
}

// `exchange` moves `previous` on to the current field and returns the one before it. Starting from
// the board spinner, this links spinner to field 1, 1 to 2 and so on, and the next hand goes on
// from the last field.
void HandView::chain_fields(QWidget*& previous)
{
    for (textfeld* field : fields_)
        setTabOrder(std::exchange(previous, field), field);
}

DealPanel::DealPanel(uni_form& form, Group& group, const std::array<Caption, 4>& seats, const Caption& board)
    : QFrame(&form), form_(form), group_(group), lblboard_(form, "lblboard", board, schrift::Look::strong),
      spboard_(form, "spboard", 1, highest_board, [this] { showdeal(); }),
      exit_(form, "cmbexit", "✕", [this] { hide(); })
{
    setObjectName("contteilung");
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    exit_.setToolTip("Exit");
    // The hands have no parent yet. They get one when the derived constructor sets its layout.
    for (std::size_t seat = 0; seat < all_seats.size(); ++seat)
        hands_[seat] = new HandView(form, all_seats[seat], seats[seat]);
    form.on(group, &Group::deals_changed, [this] {
        if (isVisible())
            showdeal();
    });
    // Hidden explicitly, or the panel would appear together with its window.
    hide();
}

// `prepare` comes first: it may set the range that the number has to fit, and it ends a left-over
// edit, which would make `showdeal` return at once. `showdeal` is called directly because
// `set_value` does not run the spinner's hook.
void DealPanel::open(int board)
{
    prepare();
    spboard_.set_value(std::max(board, 1));
    showdeal();
    show();
    raise();
}

DealStore DealPanel::store() const
{
    return {form_.club().data(), group_.turnierid()};
}

contteilung::contteilung(uni_form& form, Group& group)
    : DealPanel(form, group, {{{"Nord", 603}, {"Ost", 604}, {"Süd", 605}, {" West", 606}}}, {"Board:", 607})
{
    setLineWidth(3);
    auto* diagram = new QGridLayout;
    diagram->addWidget(&hand(Seat::north), 0, 1);
    diagram->addWidget(&hand(Seat::west), 1, 0);
    diagram->addWidget(&hand(Seat::east), 1, 2);
    diagram->addWidget(&hand(Seat::south), 2, 1);
    setLayout(column({row({lblboard_, spboard_, stretch, exit_}), diagram}));
}

// Limits the spinner to the span of the stored boards: 0, 3 and 7 give 3 to 7, since numbers below
// 1 are dropped. Gaps inside the span can still be chosen.
void contteilung::prepare()
{
    std::vector<BoardDeal> deals = store().deals();
    std::erase_if(deals, [](const BoardDeal& deal) { return deal.board <= 0; });
    // `minmax` needs at least one element, so an empty list gets the full range instead.
    if (deals.empty()) {
        spboard_.set_range(1, highest_board);
    } else {
        const auto [lowest, highest] = std::ranges::minmax(deals, {}, &BoardDeal::board);
        spboard_.set_range(lowest.board, highest.board);
    }
    adjustSize();
    // Centred, and 50 scaled pixels down or less if space is short: with 20 pixels to spare the
    // top is at 20, with none at 0.
    move((form_.width() - width()) / 2, std::min(form_.px(50), std::max(form_.height() - height(), 0)));
    show();
    spboard_.setFocus();
}

void contteilung::showdeal()
{
    const int board = spboard_.value();
    const std::optional<DealRow> stored = store().find(board);
    ShownDeal shown;
    if (stored)
        shown = deal2array(stored->deal.trimmed(), " ");
    set_text_colour(lblboard_, red_if(shown.incomplete != 0));

    for (const Seat seat : all_seats) {
        // A board without a stored deal shows question marks. Dealer and vulnerability follow from
        // the board number alone, so they are marked anyway.
        if (!stored)
            shown.a_deal.set_hand(seat, "?.?.?.?");
        hand(seat).show_cards(shown.a_deal);
        hand(seat).mark_name(is_vulnerable(board, side_of(seat)), seat == dealer(board));
    }
}

contteilungportrait::contteilungportrait(uni_form& form, Group& group, const QWidget& anchor)
    : DealPanel(form, group, {"Nord", "Ost", "Süd", "West"}, "Board:"), anchor_(anchor)
{
    delete_.setToolTip("Teilung löschen");
    edit_.setToolTip("Teiling bearbeiten");
    QBoxLayout* layout = column({row({lblboard_, spboard_, lblinround_, stretch, exit_}), hand(Seat::north),
                                 meinelinie(), hand(Seat::east), meinelinie(), hand(Seat::south), meinelinie(),
                                 hand(Seat::west), row({delete_, edit_})});
    layout->setSpacing(form.px(2));
    setLayout(layout);

    QWidget* previous = &spboard_;
    for (const Seat seat : all_seats)
        hand(seat).chain_fields(previous);
    setTabOrder(previous, &edit_);
}

void contteilungportrait::prepare()
{
    set_editing(false);
}

void contteilungportrait::showdeal()
{
    if (editing_)
        return;
    const std::optional<DealRow> stored = store().find(spboard_.value());
    const ShownDeal shown = stored ? deal2array(stored->deal.trimmed(), " ") : ShownDeal();
    set_text_colour(lblboard_, red_if(shown.incomplete != 0));
    // `stored` is dereferenced only for an incomplete deal, which relies on a default `ShownDeal`
    // having `incomplete` at 0.
    lblinround_.setText(shown.incomplete != 0 ? QString("R:%1").arg(stored->inround) : QString());
    for (const Seat seat : all_seats) {
        hand(seat).show_cards(shown.a_deal);
        // Red means an incomplete hand here, not vulnerability as in `contteilung`.
        hand(seat).mark_name(shown.is_incomplete(seat), false);
    }
}

void contteilungportrait::mousePressEvent(QMouseEvent*)
{
    // A stray click must not cost the cards that have been typed.
    if (!editing_)
        hide();
}

void contteilungportrait::set_editing(bool editing)
{
    editing_ = editing;
    // The board must not change before saving, because `save_deal` stores under the number the
    // spinner shows then.
    spboard_.setEnabled(!editing);
    delete_.setEnabled(!editing);
    edit_.setText(editing ? "Speichern" : "Bearbeiten");
    for (const Seat seat : all_seats)
        hand(seat).set_editing(editing);
    if (editing)
        hand(Seat::north).setFocus();

    // Below the anchor, and inside the window's margins.
    adjustSize();
    const QMargins margins = form_.layout() ? form_.layout()->contentsMargins() : QMargins();
    const QPoint corner = anchor_.mapTo(&form_, QPoint(0, anchor_.height() + form_.px(6)));
    // In a window 600 high with a bottom margin of 12 and a corner at 100, a panel 300 high sits
    // at 100, and one 550 high moves up to 600 - 12 - 550 = 38.
    move(std::min(corner.x(), form_.width() - margins.right() - width()),
         std::clamp(form_.height() - margins.bottom() - height(), 0, corner.y()));
}

void contteilungportrait::delete_deal()
{
    if (!form_.dialogs().ask("Die Teilung dieses Boards wirklich löschen?\n"
                             "(Zum Ausblenden des Boards in einen weißen Bereich klicken)"))
        return;
    const int board = spboard_.value();
    store().store(board, {});
    group_.session().results().change_where([board](const ResultRow& row) { return row.board == board; },
                                            [](ResultRow& row) { row.dealready = false; });
    emit group_.deals_changed();
    if (on_deleted)
        on_deleted(board);
}

void contteilungportrait::save_deal()
{
    Holdings typed;
    for (const Seat seat : all_seats) {
        for (const Strain suit : all_suits)
            typed.at(seat, suit) = hand(seat).typed(suit);
    }
    const QString deal = join_deal(typed);
    // Only an excess is refused, so a deal with cards still missing can be saved. The return
    // leaves the edit mode on and the typed text in place.
    if (deal.size() > complete_deal_length) {
        form_.dialogs().tell("Die Teilung hat mehr als 52 Karten.", Icon::warning);
        return;
    }
    store().store(spboard_.value(), deal);
    // Hidden before the signal, so this panel's own handler does not run `showdeal`.
    hide();
    emit group_.deals_changed();
}

} // namespace kovelmar
