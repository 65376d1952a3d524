#pragma once

#include "setup/deal_watch.h"
#include "setup/entrants/penalties.h"
#include "setup/event/event_panel.h"
#include "setup/groups/selectors.h"
#include "setup/names/name_cells.h"
#include "setup/start/start_panel.h"
#include "setup/terminals/terminal_panel.h"
#include "ui/hints.h"
#include "ui/navigation.h"

namespace kovelmar::setup {

/// The entrants window: the director's desk for one tournament, from the entry of the field to its penalties. It shows
/// one group at a time. Each subject is a component that follows the `ShownGroup`.
class teilnehm : public uni_form {
public:
    teilnehm(Desk& desk, Tournament& tournament, DealAnalyst& analyst);

    Group& group() const { return group_(); }
    void show_group(Group& group);

    /// Follows what the shown group does not announce, such as the closing of its play window.
    void refresh();

protected:
    bool event(QEvent* event) override;

private:
    void connect_components();
    void connect_terminals();
    void arrange();
    void enter_group();
    void choose_form();
    void after_start();
    void setheight();
    Action renumbering(void (*procedure)(Group&));

    ShownGroup group_;
    bool was_started_ = false; ///< whether the shown group has been seen running, as before a restart

    Selectors selectors_{*this, group_, [this](Group& group) { show_group(group); }};
    EntrantGrid gridteilnehm_{*this, group_};
    NameCells names_{*this, group_, gridteilnehm_};
    schaltflaeche cmbsetpnr_;
    schaltflaeche cmbdeltn_;
    schaltflaeche cmbdelpn_;
    textfeld summe_{*this, "summe", Input::number(5, 2)};

    meinecombobox turnierart_{
        *this, "turnierart", {"Paarturnier", "Teamturnier", "Individual", "Barometer"}, [this] { choose_form(); }};
    EventPanel event_{*this, std::ref(group_)};
    StartPanel start_{*this, std::ref(group_)};
    PenaltyPanel penalties_{*this, group_, gridteilnehm_};
    TerminalPanel terminals_{*this, std::ref(group_)};
    DealWatch deals_;

    navigation contnavi_{*this, std::ref(group_)};
    schaltflaeche cmbhelp_{*this, "cmbhelp", "?"};
    hints hints1_{*this};
};

} // namespace kovelmar::setup
