/*
 * Creates, opens and reloads a tournament, which consists of sessions that in turn hold groups.
 * The rows of the `turnier` table are the source of this structure: `reload` selects those of the
 * tournament, makes a session for each group A and hands every session the rows. Both `create` and
 * `open` go through the constructor and thus through `reload`, so the key row must be in the table
 * before an object is made. The side tables are opened when they are first asked for.
 */
#include "tournament/tournament.h"

#include "core/club.h"
#include "core/formats.h"
#include "core/player_groups.h"
#include "core/tables/deals.h"
#include "core/tables/paarung.h"
#include "core/tables/spieler.h"
#include "core/tables/strafscore.h"
#include "tournament/pairs/gen_move.h"
#include "tournament/tournament_list.h"
#include "xbase/files.h"

#include <QDir>

#include <algorithm>

namespace kovelmar {
namespace {

constexpr int days_on_the_web = 183;

TurnierRow new_key_row(Club& club)
{
    const BasicsRow& basics = club.basics();
    const QDateTime now = club.clock().now();
    const int defturnier = static_cast<int>(basics.defturnier);

    TurnierRow row;
    // The key row is the one whose `id` equals `zumturnier`. `reload` relies on this to find the
    // first session and stops the program without it.
    row.id = row.zumturnier = next_turnier_id(club.data());
    row.durchgang = 1;
    row.gruppe = "A";
    // A default form of 0 or less means that none is set, and pairs are taken.
    row.t_form = defturnier > 0 ? Form{defturnier} : Form::pairs;
    row.datum = now.date();
    row.init_zeit = format_time_with_seconds(now.time());
    row.cp_faktor = 1;
    row.scram_nach = scramble_not_set;
    row.leiter = basics.t_leiter;
    row.spielertab = basics.spielertab.trimmed();
    row.getdeal = basics.getdeal;
    row.leadcard = basics.leadcard;
    row.showrank = basics.showrank;
    row.visi_from = now.date().startOfDay();
    // Visible from the start of today to the start of the day 183 days on.
    row.visi_until = now.date().addDays(days_on_the_web).startOfDay();
    return row;
}

void create_entrant_list(Club& club, const TurnierRow& key_row)
{
    DataFolder& data = club.data();
    const QString name = entrants_table_name(key_row.id);
    // A list that is already there is reported but not overwritten; the work goes on with it.
    if (DataFolder::has_table(data.turniere(), name))
        club.dialogs().tell("Fehler: Teilnehmerdatei " + name + " existiert");
    else
        data.create<TeilnehmRow>(data.turniere(), name);

    const auto teilnehm = data.open_dat<TeilnehmRow>(data.turniere(), name);
    // Blank lines go only into an empty list, so entrants that are already there stay as they are.
    if (teilnehm->rows().empty())
        teilnehm->append_all(blank_entrants(key_row.gruppe, key_row.t_form));
    teilnehm->sync();
}

} // namespace

int next_turnier_id(const DataFolder& data)
{
    // Ids 3 and 7 give 8, an empty table gives 1. When the row with the highest id has been
    // removed, its id is given out again, which is why `create` clears away what still bears it.
    int highest = 0;
    for (const TurnierRow& row : data.turnier().rows())
        highest = std::max(highest, row.id);
    return highest + 1;
}

// The id must belong to no tournament, for its deals and penalties are blanked without asking.
void clear_rows_of_untaken_id(DataFolder& data, int id)
{
    data.deals().blank_where([id](const DealRow& deal) { return deal.turnierid == id; });
    data.deals().sync();
    // The penalty table need not exist, and is not created just to be cleared.
    if (DataFolder::has_table(data.datapath(), "strafscore")) {
        const auto strafscore = data.open_dat<StrafscoreRow>(data.datapath(), "strafscore");
        strafscore->blank_where([id](const StrafscoreRow& penalty) { return penalty.turnierid == id; });
        strafscore->sync();
    }
}

std::unique_ptr<Tournament> Tournament::create(Club& club, RowCompletion completion)
{
    // The row comes last, so that the list never shows a tournament that cannot be opened. Files that bear the new
    // id belong to no tournament that the list shows, as after a failed import, and are none of this one's.
    const TurnierRow key_row = new_key_row(club);
    delete_session_files(club.data(), key_row.id);
    clear_rows_of_untaken_id(club.data(), key_row.id);
    create_entrant_list(club, key_row);
    club.data().turnier().append(key_row);

    // The constructor reads the row appended just above and would throw without it.
    std::unique_ptr<Tournament> tournament(new Tournament(club, key_row.id));
    tournament->is_new_ = true;
    tournament->row_completion_ = std::move(completion);
    return tournament;
}

std::unique_ptr<Tournament> Tournament::open(Club& club, int zumturnier, RowCompletion completion)
{
    const QString folder = club.data().turniere();
    const QString entrants = entrants_table_name(zumturnier);
    // Tested before the object is made, so a missing list ends in a message and a null pointer
    // that the caller has to expect.
    if (!DataFolder::has_table(folder, entrants)) {
        club.dialogs().tell("Die Teilnehmertabelle " + QDir::toNativeSeparators(folder + entrants + ".dbf") +
                            " fehlt. Das Turnier kann nicht geöffnet werden.");
        return nullptr;
    }

    std::unique_ptr<Tournament> tournament(new Tournament(club, zumturnier));
    tournament->row_completion_ = std::move(completion);
    tournament->first_session().teilnehm().pack();
    tournament->adopt_older_ranking();
    tournament->reset_start_without_results();
    return tournament;
}

Tournament::Tournament(Club& club, int zumturnier) : club_(club), zumturnier_(zumturnier)
{
    reload();
}

std::vector<Session*> Tournament::sessions() const
{
    // The sessions stay owned by the tournament; the pointers are for use while it lives.
    std::vector<Session*> list;
    for (const auto& session : sessions_)
        list.push_back(session.get());
    return list;
}

Session* Tournament::session(int durchgang) const
{
    // Null when the tournament has no such session, which `reload` uses to tell new sessions from
    // known ones.
    const auto found = std::ranges::find(sessions_, durchgang, &Session::durchgang);
    return found == sessions_.end() ? nullptr : found->get();
}

std::vector<Group*> Tournament::groups() const
{
    std::vector<Group*> list;
    for (const auto& session : sessions_)
        std::ranges::copy(session->groups(), std::back_inserter(list));
    return list;
}

void Tournament::change_all(const std::function<void(TurnierRow&)>& edit)
{
    // Reaches the groups of all sessions, each through its own `change`.
    for (Group* group : groups())
        group->change(edit);
}

void Tournament::reload()
{
    auto rows = club_.data().turnier().select([this](const TurnierRow& row) {
        const int section = section_of(row.gruppe);
        return row.zumturnier == zumturnier_ && section >= 1 && section <= max_groups;
    });
    // False sorts before true, so the key row comes first and the others follow by group letter.
    // For tournament 7, the rows 8/B, 9/A and 7/A become 7/A, 9/A, 8/B. Rows with equal keys keep
    // their order in the table.
    std::ranges::stable_sort(
        rows, {}, [](const TurnierRow& row) { return std::pair(row.id != row.zumturnier, section_of(row.gruppe)); });
    if (rows.empty() || rows.front().id != zumturnier_)
        throw FatalStop{"Der Durchgang fehlt in der Turnierdatei. Das Programm muss abgebrochen werden."};

    // A session takes its id from the row of its group A. Known sessions are kept, so pointers to
    // them outlast a reload.
    for (const TurnierRow& row : rows) {
        if (section_of(row.gruppe) == 1 && !session(row.durchgang))
            sessions_.push_back(std::make_unique<Session>(*this, row.durchgang, row.id));
    }
    // Only now do all the sessions exist that the rows may belong to.
    for (const auto& session : sessions_)
        session->adopt(rows);
    emit structure_changed();
}

QString Tournament::spielertab() const
{
    return player_group_or_standard(club_.data(), first_group().row().spielertab);
}

xbase::Table<SpielerRow>& Tournament::spieler()
{
    // Opened anew on each call, because the player group named in the first group's row may have
    // changed. Ask again instead of keeping the reference over another call.
    spieler_ = open_player_group(club_.data(), spielertab());
    return *spieler_;
}

xbase::Table<PaarungRow>& Tournament::paarung()
{
    // Opened once and then kept for the life of the tournament.
    if (!paarung_)
        paarung_ = open_paarung(club_.data());
    return *paarung_;
}

xbase::Table<StrafscoreRow>& Tournament::strafscore()
{
    // Unlike `clear_rows_of_untaken_id`, this creates the penalty table where it is missing.
    if (!strafscore_)
        strafscore_ = club_.data().open_or_create<StrafscoreRow>(club_.data().datapath(), "strafscore");
    return *strafscore_;
}

/// Transfer files, and versions that knew no groups, name the ranking without a letter.
void Tournament::adopt_older_ranking()
{
    const QString folder = club_.data().turniere();
    const QString older = ranking_table_name(zumturnier_, "");
    const QString current = ranking_table_name(zumturnier_, "A");
    // Renamed only while no ranking with the letter exists, so a newer one is not replaced, and a
    // second opening finds nothing to do.
    if (DataFolder::has_table(folder, older) && !DataFolder::has_table(folder, current))
        xbase::rename_table(folder + older + ".dbf", folder + current + ".dbf");
}

void Tournament::reset_start_without_results()
{
    // With a score table there may be results, and the start stands.
    if (first_session().has_score_table())
        return;
    first_group().change([](TurnierRow& row) {
        // Neither running nor given a start time: the row stays as it is, including `end_zeit` and
        // `aussetzp`.
        if (!row.running && row.start_zeit.isEmpty())
            return;
        row.running = false;
        row.start_zeit.clear();
        row.end_zeit.clear();
        row.aussetzp = 0;
    });
}

} // namespace kovelmar
