#pragma once

#include "core/data_folder.h"
#include "core/tables/ergebnis.h"
#include "core/tables/results.h"
#include "core/tables/spieler.h"
#include "core/tables/strafscore.h"
#include "core/tables/teilnehm.h"
#include "core/tables/turnier.h"
#include "tournament/sections.h"

#include <functional>

namespace kovelmar {

class Club;

/// The tables of one pairs or individual group. Each is opened, or created, when it is first asked for, and stays
/// open as long as this object lives. Whoever else opens it through the data folder shares it.
class GroupTables {
public:
    /// `turnierid` is the `id` of the group's `turnier` row, which must exist.
    GroupTables(Club& club, int turnierid);

    Club& club() const { return club_; }
    int section() const { return section_; }

    /// The group's row as it is stored now.
    TurnierRow row() const;
    TurnierRow change_row(const std::function<void(TurnierRow&)>& edit);

    /// The rows of every group of every session.
    std::vector<TurnierRow> tournament_rows() const;

    /// These two hold all groups of the session.
    xbase::Table<TeilnehmRow>& teilnehm();
    xbase::Table<ResultRow>& results();

    xbase::Table<ErgebnisRow>& ergebnis_p();
    xbase::Table<StrafscoreRow>& strafscore();
    /// The tournament's player group, or the standard one where that has no table.
    xbase::Table<SpielerRow>& spieler();

private:
    QString session_table(const QString& prefix) const { return prefix + QString::number(db_id_); }

    Club& club_;
    int turnierid_;
    int section_;
    int db_id_;
    TablePtr<TeilnehmRow> teilnehm_;
    TablePtr<ResultRow> results_;
    TablePtr<ErgebnisRow> ergebnis_p_;
    TablePtr<StrafscoreRow> strafscore_;
    TablePtr<SpielerRow> spieler_;
};

/// Among the rows of a tournament, that of group A in the session of `group`. Its `id` names the session's files.
TurnierRow session_head(const std::vector<TurnierRow>& tournament_rows, const TurnierRow& group);

} // namespace kovelmar
