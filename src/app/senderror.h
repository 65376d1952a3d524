#pragma once

#include "core/error_boundary.h"
#include "ui/controls.h"

#include <optional>

namespace kovelmar {

/// The error dialog. It lets the director decide how to go on, and sends the report to the maker.
class senderror : public uni_form {
public:
    /// Writes the transfer file of the open tournament and gives its path; nothing when there is none.
    using TournamentExport = std::function<std::optional<QString>()>;

    senderror(Desk& desk, ErrorCase error, TournamentExport export_tournament = {});

    ErrorChoice ask();

private:
    void show_report();
    void decide(ErrorChoice choice);
    void senddata();

    ErrorCase error_;
    TournamentExport export_tournament_;
    ErrorChoice ausw_ = ErrorChoice::ignore;

    schrift lblfehler_{*this, "lblfehler", "", schrift::Look::wrapped};
    meinecheckbox chksend_{*this, "chksend", ""};
    meinecheckbox chksendturnier_{*this, "chksendturnier", "Zusätzlich das komplette Turnier senden."};
    schaltflaeche report_{*this, "cmbreport", "Diese Daten würden gesendet.", [this] { show_report(); }};
    schaltflaeche retry_{*this, "cmbretry", "Wiederholen", [this] { decide(ErrorChoice::retry); }};
    schaltflaeche ignore_{*this, "cmbignore", "Ignorieren", [this] { decide(ErrorChoice::ignore); }};
    schaltflaeche abort_{*this, "cmbabort", "Abbrechen", [this] { decide(ErrorChoice::abort); }};
};

} // namespace kovelmar
