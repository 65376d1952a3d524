/*
 * Lays out an evening of pairs as a list of steps, each a function that works on the `Program` it
 * is given. The steps build on one another: the field needs a tournament, the terminals need the
 * movement loaded at the start, and the corrections need rows that were filled before. They share
 * nothing but the program and its data, so a fresh `Program` can repeat a step. Creating and
 * importing a tournament therefore look first whether it is already there.
 */
#include "crashloop/evening.h"

#include "bmpro/terminals.h"
#include "crashloop/program.h"
#include "devices/bridgemate/intake.h"
#include "devices/bridgemate/section_setup.h"
#include "play/pairs/score_entry.h"
#include "setup/event/event_settings.h"
#include "setup/event/movement_offer.h"
#include "setup/start/group_start.h"
#include "tournament/field.h"
#include "tournament/pairs/startscoren.h"
#include "tournament/tournament_list.h"
#include "tournament/transfer/transfer.h"
#include "ui/navigator.h"

namespace kovelmar::crashloop {
namespace {

using play::ScoreEntry;

constexpr int tables = 3;
constexpr int rounds = 3;
constexpr int terminal_round = 1;
constexpr int keyed_round = 2;
constexpr char transfer_file[] = "evening.dat";

struct NoWindows final : PlayWindows {
    void show_play(Group&) override {}
    bool is_play_open(const Group&) const override { return false; }
    void close_play(const Group&) override {}
};

/// Fills the Bridgemate database, but launches no control program.
struct DatabaseOnly final : TableDevice {
    explicit DatabaseOnly(bridgemate::Link& link) : link(link) {}

    void load_group(Group& group) override
    {
        // The movement is loaded only into a database that `init_db` has been able to set up.
        if (link.init_db(group))
            bridgemate::load_movement(*link.section(group), group);
    }

    bool resume_group(Group& group) override { return link.complete_load(group); }

    bridgemate::Link& link;
};

bool create_tournament(Program& program)
{
    program.club.change_basics([](BasicsRow& basics) { basics.bridgemate = true; });
    // When the step is done again, starting the program may already have opened the tournament; a
    // second one must not be created then.
    if (!program.tournament)
        program.tournament = Tournament::create(program.club);
    return true;
}

bool enter_field(Program& program)
{
    Group& group = program.group();
    change_entrants(group, [](TeilnehmRow& line) {
        // Three tables seat six pairs, so lines after the sixth are left as they are.
        if (line.id > 2 * tables)
            return;
        line.name1 = QString("Erster%1, Emil").arg(line.id);
        line.name2 = QString("Zweite%1, Zita").arg(line.id);
        line.p_nummer = line.id <= tables ? line.id : east_west_offset + line.id - tables;
    });
    setup::set_rounds(group, rounds);
    setup::set_boards_per_round(group, 2);
    setup::choose_movement(group, "Mitchell");
    return true;
}

bool start_group(Program& program)
{
    NoWindows windows;
    DatabaseOnly bridgemates(program.link);
    return setup::GroupStart(program.group(), windows, {&bridgemates}).run();
}

bool play_at_terminals(Program& program)
{
    // Opens the same database file as the program's link. The object is new each time, so its
    // random series starts afresh and a repeated step keys the same results.
    tools::Terminals terminals(program.link.con_hand().file());
    return terminals.upload() && terminals.play_round(terminal_round);
}

bool take_in_results(Program& program)
{
    return bridgemate::Intake(program.link.con_hand(), program.group()).take_results({});
}

/// Keys something in the row that is the `index`th of its round.
template <class Keys>
Step keying(const QString& name, int round, int index, Keys keys)
{
    // Captures by value, because the step is run long after this function has returned. True means
    // only that `keys` has come back without throwing.
    return {name, [=](Program& program) {
                std::vector<ResultRow> rows = program.group().results();
                std::erase_if(rows, [&](const ResultRow& row) { return row.round != round; });
                ScoreEntry entry(program.group());
                // `index` counts from 0 among the rows left for this round; `at` throws if there
                // are too few.
                keys(entry, rows.at(index));
                return true;
            }};
}

bool score(Program& program)
{
    return startscoren(program.group()).has_value();
}

bool export_tournament(Program& program)
{
    const ExportRequest request{program.tournament->zumturnier(), true, transfer_file, true};
    return turnierexport(program.club, request).path.has_value();
}

bool import_tournament(Program& program)
{
    // The link is closed before the tournament it works with is destroyed.
    program.link.close();
    program.tournament.reset();
    // The director gives this path when the import asks for a file.
    program.director.file_to_open = program.club.data().datapath() + transfer_file;
    // Two tournaments in the list mean that an earlier try has already imported the file, and
    // importing again would add a third.
    return TournamentList(program.club).t_gruppe_a().size() > 1 || turnierimport(program.club);
}

} // namespace

std::vector<Step> evening()
{
    using Row = const ResultRow&;
    // The first step has no action of its own, since the program is started before each act
    // anyway. Later steps return to rows already filled: "other score" rekeys the row that was not
    // played, and "other result" and "ruling" change two that came from the terminals. The second
    // ranking is thus made from changed results.
    return {
        {"first start", [](Program&) { return true; }},
        {"new tournament", create_tournament},
        {"entrants", enter_field},
        {"start", start_group},
        {.name = "terminals", .act = play_at_terminals, .by_terminals = true},
        {"intake", take_in_results},
        keying("score", keyed_round, 0, [](ScoreEntry& entry, Row row) { entry.key_score(row, 11); }),
        keying("passed out", keyed_round, 1, [](ScoreEntry& entry, Row row) { entry.passe(row); }),
        keying("not played", keyed_round, 2, [](ScoreEntry& entry, Row row) { entry.not_played(row); }),
        {"first ranking", score},
        keying("other score", keyed_round, 2, [](ScoreEntry& entry, Row row) { entry.key_score(row, 14); }),
        keying("other result", terminal_round, 0, [](ScoreEntry& entry, Row row) { entry.key_result(row, "-3"); }),
        keying("ruling", terminal_round, 1, [](ScoreEntry& entry, Row row) { entry.average_minus(row); }),
        {"second ranking", score},
        {"export", export_tournament},
        {"import", import_tournament},
    };
}

} // namespace kovelmar::crashloop
