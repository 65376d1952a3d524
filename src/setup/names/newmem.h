#pragma once

#include "core/tables/spieler.h"
#include "ui/controls.h"
#include "ui/textfeld.h"

namespace kovelmar {
class Tournament;
}

namespace kovelmar::setup {

/// The player dialog, in which a player of the tournament's player group is recorded, corrected or deleted.
class newmem : public uni_form {
public:
    /// Opens for a correction when the player's name and `old_name` are spellings of one name.
    newmem(Desk& desk, Tournament& tournament, const SpielerRow& player, const QString& old_name);

    /// The player as "Speichern" stored him.
    const std::optional<SpielerRow>& saved() const { return saved_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SpielerRow entered() const;
    bool corrects() const;
    void save();
    void remove();

    Tournament& tournament_;
    QString old_name_;
    std::optional<SpielerRow> saved_;

    textfeld txtname_{*this, "txtname", Input::text(40)};
    meineoptiongroup optanrede_{*this, "optanrede", {"Frau", "Herr"}};
    textfeld txtdbv_nr_{*this, "txtdbv_nr", Input::number(6)};
    meinecheckbox chksammler_{*this, "chksammler", "CP-Sammler"};
    meineoptiongroup optstatus_{*this, "optstatus", {"Erstmitglied", "Zweimitglied", "Gast"}};
    meineoptiongroup optwastun_{*this, "optwastun", {"Neu eintragen", "Daten korrigieren"}};
    schaltflaeche cmbsave_{*this, "cmbsave", "Speichern", [this] { save(); }};
    schaltflaeche cmbcancel_{*this, "cmbcancel", "ESC-Abbrechen", [this] { close(); }};
    schaltflaeche cmbdelete_{*this, "cmbdelete", "Löschen", [this] { remove(); }};
};

} // namespace kovelmar::setup
