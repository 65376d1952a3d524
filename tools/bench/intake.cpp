/*
 * Compares taking results from the Bridgemate database with the least work that could do it.
 * `Hall` prepares 30 tables and simulated terminals; `play_round` puts results into the database
 * and `tick()` takes them over. One figure divides a tick with a new round by a bare select, file
 * write and update on the same database. The other counts the bytes that a tick writes when
 * nothing new has come.
 */
#include "devices/bridgemate/intake.h"

#include "bench/bench.h"
#include "bench/club_history.h"
#include "bmpro/terminals.h"
#include "devices/bridgemate/hand_records.h"
#include "devices/bridgemate/link.h"
#include "devices/bridgemate/section_setup.h"
#include "platform/file.h"
#include "scratch/scratch_club.h"
#include "tournament/pairs/group_movement.h"
#include "tournament/pairs/makepaarround.h"
#include "tournament/tournament.h"

namespace kovelmar::bench {
namespace {

using namespace bridgemate;

/// Thirty tables in play, so that a round brings 60 results.
struct Hall {
    // The terminals open the database file, so they can only be made once it has been filled;
    // hence the `optional`.
    Hall()
    {
        working_movement(group);
        makepaarround(group);
        if (!link.init_db(group) || !load_movement(section, group))
            throw Failure("The Bridgemate database could not be filled.");
        terminals.emplace(link.con_hand().file());
        terminals->upload();
    }

    void tick()
    {
        savedeal(section, group, 1);
        intake.take_results({});
        scratch.data().sync();
    }

    // Each member is built from those above it, so their order must stay.
    tools::ScratchClub scratch;
    std::unique_ptr<Tournament> tournament = Tournament::open(scratch.club(), add_played_group(scratch.club(), 30));
    Group& group = tournament->first_group();
    Link link{scratch.club()};
    Section section{link.con_hand(), 1};
    Intake intake{link.con_hand(), group};
    std::optional<tools::Terminals> terminals;
};

double intake_vs_floor()
{
    Hall hall;
    Database& database = hall.link.con_hand();
    const QString path = hall.scratch.data().turniere() + "floor.bin";
    platform::write_file_atomically(path, {});
    platform::File file(path, platform::Access::shared);
    const auto bare_tick = [&] {
        const auto rows = database.select("SELECT * FROM [ReceivedData] WHERE " + not_processed).value();
        // Stands for storing the results, at 128 bytes each: 60 rows make 7,680 bytes, written
        // over the same place every time.
        file.write(0, QByteArray(std::ssize(rows) * 128, 'x'));
        file.sync();
        // One transaction for all rows. `row.front()` is used as the ID, so that must be the
        // table's first column.
        database.transaction([&] {
            for (const QVariantList& row : rows)
                database.execute("UPDATE [ReceivedData] SET [Processed] = 1 WHERE [ID] = ?", {row.front()});
            return true;
        });
    };
    // The tick gets a further round each time, so its results are new to the tournament. The floor
    // can repeat round 1, because it stores nothing there, and it marks the rows as processed
    // before the next tick looks for waiting ones.
    int round = 0;
    return ratio({.work = [&] { hall.tick(); }, .prepare = [&] { hall.terminals->play_round(++round); }},
                 {.work = bare_tick, .prepare = [&] { hall.terminals->play_round(1); }});
}

/// What this process has handed to the system's write calls so far, where the system tells.
std::optional<qint64> bytes_written()
{
    // Where the file cannot be opened, the loop sees one empty line and the answer is `nullopt`.
    QFile counters("/proc/self/io");
    for (const QByteArray& line :
         (counters.open(QIODevice::ReadOnly) ? counters.readAll() : QByteArray()).split('\n')) {
        if (line.startsWith("wchar:"))
            return line.sliced(6).trimmed().toLongLong();
    }
    return std::nullopt;
}

double idle_tick_bytes()
{
    Hall hall;
    hall.terminals->play_round(1);
    // This tick takes in round 1, so that the measured one finds nothing waiting.
    hall.tick();
    const auto before = bytes_written();
    hall.tick();
    return before ? static_cast<double>(*bytes_written() - *before) : qQNaN();
}

const Figure intake_figure("intake_vs_floor", intake_vs_floor);
const Figure idle_figure("idle_tick_bytes", idle_tick_bytes);

} // namespace
} // namespace kovelmar::bench
