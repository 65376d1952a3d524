/*
 * Takes the program from a bare folder to open tables. `run_steps` fills the data folder, makes
 * the checks that end in a `FatalStop`, then opens and upgrades the tables kept in `data.global`;
 * `start_up` runs it through `club.attempt`. The order matters: the settings can be loaded only
 * once `basics` has a record, and the language is chosen by those settings. Independently of this,
 * `scale_factor` works out how far windows can grow with the font size on the space available.
 */
#include "core/startup.h"

#include "core/club.h"
#include "core/shipped_files.h"
#include "core/tables/clubpunkte.h"
#include "core/tables/deals.h"
#include "core/tables/kvlang.h"
#include "core/tables/movement_rows.h"
#include "core/tables/poscon.h"
#include "core/tables/turnier.h"
#include "engine/comparison.h"
#include "platform/helper_programs.h"
#include "platform/sound.h"
#include "xbase/error.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace kovelmar {
namespace {

using xbase::Access;

// Runs after `fill_data_folder`, which would have supplied the table from the shipped files if it
// could.
void require_basics(const DataFolder& data)
{
    if (!DataFolder::has_table(data.turniere(), "basics"))
        throw FatalStop{"Die Datei basics.dbf fehlt im Verzeichnis " + QDir::toNativeSeparators(data.datapath()) +
                        "turniere.\nOhne diese Datei kann das Programm nicht ausgeführt werden."};
}

/// A running copy holds `basics` open to its end.
void require_single_instance(const DataFolder& data)
{
    try {
        // Nothing keeps the opened table, so it is closed again at once. The attempt only shows
        // whether the lock can be had; `run_steps` opens the table for use afterwards.
        xbase::TableFile::open(data.turniere() + "basics.dbf", Access::exclusive);
    } catch (const xbase::Error& error) {
        // Any other failure comes again when the table is opened with the repair.
        if (error.is_lock_conflict())
            throw FatalStop{"Kovelmar ist schon gestartet. Sie können das Programm nur einmal aufrufen."};
    }
}

void require_image_converter()
{
    if (!platform::image_converter())
        throw FatalStop{"Es fehlen Dateien zur Ausführung dieser Programmversion.\n"
                        "Sie müssen das Programm neu installieren.\n"
                        "Dabei gehen bisherige Ergebnisse und Einstellungen NICHT verloren.\n"
                        "Bitte laden Sie sich dazu die neueste Installationsdatei aus dem Internet."};
}

BasicsRow shipped_basics(const DataFolder& data)
{
    BasicsRow row;
    // Without a shipped table, or with an empty one, the row keeps its default values and still
    // gets a sound below.
    if (const QString folder = data.startpath() + "dbf_0/"; DataFolder::has_table(folder, "basics")) {
        const auto rows = xbase::Table<BasicsRow>::open(folder + "basics.dbf", Access::read_only).rows();
        if (!rows.empty())
            row = rows.front();
    }
    row.end_sound = platform::notification_sound();
    if (!QFileInfo::exists(row.end_sound))
        row.end_sound = data.startpath() + "sounds/gong.wav";
    return row;
}

void upgrade_basics(DataFolder& data)
{
    auto& basics = *data.global.basics;
    basics.upgrade([&](BasicsRow& row) {
        const BasicsRow shipped = shipped_basics(data);
        row.tdkey = shipped.tdkey;
        row.sessionid = shipped.sessionid;
        row.appassword = shipped.appassword;
        row.end_sound = shipped.end_sound;
    });
    // `Settings::load` takes the first record without asking whether there is one, so an empty
    // table gets the shipped record here.
    if (basics.rows().empty())
        basics.append(shipped_basics(data));
}

template <class R>
TablePtr<R> open_upgraded(DataFolder& data, const QString& name, Access access)
{
    auto table = data.open_dat<R>(data.datapath(), name, access);
    table->upgrade();
    return table;
}

void open_movement_library(DataFolder& data)
{
    data.global.howell = open_upgraded<HowellRow>(data, "howell", Access::exclusive);
    // The copy is taken after the upgrade and only where none is found, so later changes to
    // `howell` do not reach it.
    if (!data.find_file("howelld.dbf"))
        data.howell().file().save_as(data.datapath() + "howelld.dbf");
    // Where the table is missing, an empty one in memory takes its place, so that code using
    // `data.indimove()` need not tell the cases apart. What is added to it is not kept on the
    // disk.
    if (DataFolder::has_table(data.datapath(), "indimove"))
        data.global.indimove = open_upgraded<IndimoveRow>(data, "indimove", Access::exclusive);
    else
        data.global.indimove = std::make_shared<xbase::Table<IndimoveRow>>(xbase::Table<IndimoveRow>::in_memory());
    data.global.t_moves = open_upgraded<TeamMoveRow>(data, "t_moves", Access::shared);
}

void load_language(Club& club)
{
    DataFolder& data = club.data();
    if (!DataFolder::has_table(data.datapath(), "kvlang"))
        return;
    const auto kvlang = data.open_file(data.datapath(), "kvlang", Access::exclusive);
    // Only the index is supplied here, and only where the table has none.
    if (kvlang->schema().tags.empty())
        kvlang->upgrade({.tags = KvlangRow::layout().schema().tags});
    club.texts() = Texts(*kvlang, club.basics().clang);
    // The texts may settle on another language than the one asked for; the setting then follows
    // them.
    if (club.texts().clang() != club.basics().clang)
        club.change_basics([&](BasicsRow& basics) { basics.clang = club.texts().clang(); });
}

void open_clubpunkte(DataFolder& data)
{
    data.global.clubpunkte = open_upgraded<ClubpunkteRow>(data, "clubpunkte", Access::exclusive);

    // The table is the club's largest, and making rows of all its records would double the time of a start.
    xbase::TableFile& file = data.clubpunkte().file();
    const int dbv_nr = file.field_index("dbv_nr");
    const int turnier_id = file.field_index("turnier_id");
    // Drops records without a player number or a tournament: dbv_nr 1234 with turnier_id 0 goes.
    // Text that is no number also counts as 0. The fields are looked up by index to avoid building
    // rows.
    file.remove(file.recnos([&](int recno) {
        return file.value(recno, dbv_nr).toInt() == 0 || file.value(recno, turnier_id).toInt() == 0;
    }));
    file.pack();
}

void open_turnier(DataFolder& data)
{
    data.global.turnier = data.open_dat<TurnierRow>(data.turniere(), "turnier");
    data.turnier().upgrade([](TurnierRow& row) { row.mifirsttab = begins_with(row.movement, "M") ? 1 : 0; });
}

void run_steps(Club& club)
{
    DataFolder& data = club.data();
    // Lets go of the tables of an earlier call; a `basics` still open could make
    // `require_single_instance` stop the program.
    data.global = {};
    fill_data_folder(data);
    require_basics(data);
    require_single_instance(data);
    data.global.basics = data.open_dat<BasicsRow>(data.turniere(), "basics");
    require_image_converter();

    upgrade_basics(data);
    club.settings().load();
    open_movement_library(data);
    load_language(club);
    club.tips().open(data, club.dialogs());
    open_clubpunkte(data);
    open_turnier(data);
    club.errors().noreadonly = false;

    data.global.deals = data.open_or_create<DealRow>(data.turniere(), "deals");
    data.global.poscon = data.open_or_create<PosconRow>(data.datapath(), "poscon");
}

} // namespace

bool start_up(Club& club)
{
    return club.attempt([&] { run_steps(club); });
}

double scale_factor(int myfontsize, QSize available)
{
    const QSize inside = available - window_frame;
    const auto fits = [inside](QSize window) {
        return window.width() * type_width_slack <= inside.width() && window.height() <= inside.height();
    };
    // Entry 0 of `largest_windows` belongs to the smallest font size, 9, entry 1 to size 10 and so
    // on. Larger wishes are cut to the last entry. The loop then goes down until a window fits:
    // size 12 yields 12 / 9, about 1.33.
    const int largest = smallest_font_size + static_cast<int>(largest_windows.size()) - 1;
    for (int size = std::min(myfontsize, largest); size > smallest_font_size; --size) {
        if (fits(largest_windows[size - smallest_font_size]))
            return size / double{smallest_font_size};
    }
    // Reached when no size above the smallest fits or is wanted. The factor is then at most 1: a
    // window 1000 wide with 800 available gives 0.8, unless the height demands less.
    const QSizeF smallest = largest_windows.front();
    return std::min({1.0, inside.width() / smallest.width(), inside.height() / smallest.height()});
}

} // namespace kovelmar
