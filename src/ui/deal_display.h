#pragma once

#include "engine/deals/deal.h"
#include "ui/controls.h"
#include "ui/textfeld.h"

#include <QFrame>

#include <array>

namespace kovelmar {

class DealStore;
class Group;

/// One hand under its name: four suit signs with their cards, shown or typed.
class HandView : public QWidget {
public:
    HandView(uni_form& form, Seat seat, const Caption& name);

    void show_cards(const Holdings& holdings);
    void mark_name(bool red, bool underlined);

    /// Puts a field with its cards in the place of each suit, or takes the fields away again.
    void set_editing(bool editing);
    /// What the field of that suit holds, as a deal string has it.
    QString typed(Strain suit) const;

    /// Puts the fields behind `previous` in the tab order, and leaves the last of them there.
    void chain_fields(QWidget*& previous);

private:
    Seat seat_;
    schrift name_;
    std::array<schrift*, all_suits.size()> cards_{};
    std::array<textfeld*, all_suits.size()> fields_{};
};

/// A panel that lies over its window and shows a group's stored deals board by board. Hidden until `open`.
class DealPanel : public QFrame {
public:
    /// Shows the panel with that board; 0 counts as board 1.
    void open(int board);
    /// Shows the board anew, for a deal that may have changed.
    virtual void showdeal() = 0;

protected:
    DealPanel(uni_form& form, Group& group, const std::array<Caption, 4>& seats, const Caption& board);

    /// Gets the panel ready to be shown, and puts it in its place.
    virtual void prepare() = 0;

    DealStore store() const;
    HandView& hand(Seat seat) const { return *hands_[static_cast<std::size_t>(seat)]; }

    uni_form& form_;
    Group& group_;
    schrift lblboard_;
    meinspinner spboard_;
    schaltflaeche exit_;

private:
    std::array<HandView*, all_seats.size()> hands_{};
};

/// The deal as a bridge diagram, with the dealer underlined and the vulnerable seats in red.
class contteilung : public DealPanel {
public:
    contteilung(uni_form& form, Group& group);

    void showdeal() override;

private:
    void prepare() override;
};

/// The four hands in a column, those without 13 cards in red. The director can delete the deal or type it in.
class contteilungportrait : public DealPanel {
public:
    /// The panel opens below `anchor`.
    contteilungportrait(uni_form& form, Group& group, const QWidget& anchor);

    void showdeal() override;

    /// After a deal has been deleted, so that the terminals can forget it too.
    std::function<void(int board)> on_deleted;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void prepare() override;
    void set_editing(bool editing);
    void delete_deal();
    void save_deal();

    const QWidget& anchor_;
    schrift lblinround_{form_, "lblinround"};
    schaltflaeche delete_{form_, "cmbdelete", "Löschen", [this] { delete_deal(); }};
    schaltflaeche edit_{form_, "cmbedit", {}, [this] { editing_ ? save_deal() : set_editing(true); }};
    bool editing_ = false;
};

} // namespace kovelmar
