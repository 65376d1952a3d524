/*
 * Opens the tables that belong to one group, starting from nothing but the id of its `turnier`
 * row. Each table is opened at its first use, created if it is missing, and kept for later calls.
 * The row itself is searched for at every call, so edits made elsewhere are seen.
 */
#include "tournament/pairs/group_tables.h"

#include "core/club.h"

#include <algorithm>

namespace kovelmar {

// Needs the row to exist, since `row` throws otherwise and no object comes about. The session's
// tables are found through the id of its head row, not the group's own.
GroupTables::GroupTables(Club& club, int turnierid)
    : club_(club), turnierid_(turnierid), section_(section_of(row().gruppe)),
      db_id_(session_head(tournament_rows(), row()).id)
{
}

TurnierRow GroupTables::row() const
{
    if (const auto row = club_.data().turnier().find([this](const TurnierRow& row) { return row.id == turnierid_; }))
        return *row;
    throw Failure(QString("Das Turnier Nr. %1 steht nicht in der Turnierliste.").arg(turnierid_));
}

TurnierRow GroupTables::change_row(const std::function<void(TurnierRow&)>& edit)
{
    return club_.data().turnier().change(row(), edit);
}

std::vector<TurnierRow> GroupTables::tournament_rows() const
{
    // `zumturnier` is captured once, which spares a search for the group's row at every line of
    // the table.
    return club_.data().turnier().select(
        [zumturnier = row().zumturnier](const TurnierRow& row) { return row.zumturnier == zumturnier; });
}

xbase::Table<TeilnehmRow>& GroupTables::teilnehm()
{
    if (!teilnehm_)
        teilnehm_ = club_.data().open_or_create<TeilnehmRow>(club_.data().turniere(), session_table("tn_"));
    return *teilnehm_;
}

xbase::Table<ResultRow>& GroupTables::results()
{
    if (!results_) {
        DataFolder& data = club_.data();
        const QString dbplay = session_table("play_");
        // Created by hand because the columns of a result table depend on the form of the event.
        if (!DataFolder::has_table(data.turniere(), dbplay))
            xbase::TableFile::create(data.turniere() + dbplay + ".dbf", ResultRow::schema_for(row().t_form));
        results_ = data.open_dat<ResultRow>(data.turniere(), dbplay);
    }
    return *results_;
}

xbase::Table<ErgebnisRow>& GroupTables::ergebnis_p()
{
    if (!ergebnis_p_) {
        // The group's letter is part of the name, so each group of a session has its own table
        // here.
        const QString dbres = session_table("res_") + row().gruppe.toLower();
        ergebnis_p_ = club_.data().open_or_create<ErgebnisRow>(club_.data().turniere(), dbres);
    }
    return *ergebnis_p_;
}

xbase::Table<StrafscoreRow>& GroupTables::strafscore()
{
    if (!strafscore_)
        strafscore_ =
            club_.data().open_or_create<StrafscoreRow>(club_.data().datapath(), "strafscore", xbase::Access::exclusive);
    return *strafscore_;
}

xbase::Table<SpielerRow>& GroupTables::spieler()
{
    if (!spieler_) {
        DataFolder& data = club_.data();
        const QString name = "spgr_" + row().spielertab;
        // The name comes from the row and becomes part of a path, so it is checked before the disk
        // is asked. If it fails the check or has no table, the standard one is opened, or created,
        // in its place.
        const bool exists = is_safe_file_name_part(name) && DataFolder::has_table(data.datapath(), name);
        spieler_ =
            data.open_or_create<SpielerRow>(data.datapath(), exists ? name : "spgr_Standard", xbase::Access::exclusive);
    }
    return *spieler_;
}

// Finds group A of the same `durchgang`, or falls back to the group itself. Only the session is
// compared, so the rows passed in must all belong to one tournament, as those of `tournament_rows`
// do.
TurnierRow session_head(const std::vector<TurnierRow>& tournament_rows, const TurnierRow& group)
{
    const auto head = std::ranges::find_if(tournament_rows, [&](const TurnierRow& row) {
        return row.durchgang == group.durchgang && section_of(row.gruppe) == 1;
    });
    return head == tournament_rows.end() ? group : *head;
}

} // namespace kovelmar
