/*
 * Gives three differently laid out tables one common shape. Overloads of `id_of` and `game_of`
 * turn a row into an identity and a game, `store` writes them back, and `read` and `write` pick
 * the table that belongs to a `Form`. The methods of the library pass generic lambdas to these
 * two, so one body serves all three row types. Nothing is cached: a call goes to the tables again,
 * and a change ends with a sync.
 */
#include "core/movement_library.h"

#include "core/data_folder.h"
#include "core/tables/movement_rows.h"
#include "engine/comparison.h"

#include <algorithm>
#include <tuple>

namespace kovelmar {
namespace {

// The three tables differ in what they call the size and in who sits at a table.

MovementId id_of(const HowellRow& row)
{
    return {Form::pairs, row.tische, row.runden, row.typ.trimmed()};
}

MovementId id_of(const IndimoveRow& row)
{
    return {Form::individual, row.spieler, row.runden, row.typ.trimmed()};
}

MovementId id_of(const TeamMoveRow& row)
{
    return {Form::teams, row.tische, row.runden, row.typ.trimmed()};
}

MovementRow game_of(const HowellRow& row)
{
    return {.runde = row.runde, .tischnr = row.tischnr, .ns = row.ns, .ew = row.ew, .boardsatz = row.boardsatz};
}

// Pair numbers are derived from the table number here: table 3 gives ns 3 and ew 3 +
// `east_west_offset`. `set_size_and_seats` does not store them, only the four players.
MovementRow game_of(const IndimoveRow& row)
{
    return {.runde = row.runde,
            .tischnr = row.tischnr,
            .ns = row.tischnr,
            .ew = row.tischnr + east_west_offset,
            .boardsatz = row.boardsatz,
            .n = row.n,
            .s = row.s,
            .e = row.e,
            .w = row.w};
}

// `ns` doubles as the table number, so a row with ns 4 is at table 4.
MovementRow game_of(const TeamMoveRow& row)
{
    return {.runde = row.runde, .tischnr = row.ns, .ns = row.ns, .ew = row.ew, .boardsatz = row.boardsatz};
}

void set_size_and_seats(HowellRow& row, int size, const MovementRow& game)
{
    std::tie(row.tische, row.tischnr, row.ns, row.ew) = std::tie(size, game.tischnr, game.ns, game.ew);
}

void set_size_and_seats(IndimoveRow& row, int size, const MovementRow& game)
{
    std::tie(row.spieler, row.tischnr) = std::tie(size, game.tischnr);
    std::tie(row.n, row.s, row.e, row.w) = std::tie(game.n, game.s, game.e, game.w);
}

void set_size_and_seats(TeamMoveRow& row, int size, const MovementRow& game)
{
    std::tie(row.tische, row.ns, row.ew) = std::tie(size, game.ns, game.ew);
}

// Leaves `inaktiv` alone: `add` sets it afterwards, and `update` thereby keeps the stored flag.
template <class Row>
void store(Row& row, const MovementId& id, const MovementRow& game)
{
    set_size_and_seats(row, id.size, game);
    std::tie(row.runden, row.typ, row.runde, row.boardsatz) = std::tie(id.runden, id.typ, game.runde, game.boardsatz);
}

/// Rows left blank by a removal belong to no movement.
auto belongs_to(const MovementId& id)
{
    // The lambda holds a reference, so `id` must outlive it. The form is not compared; the caller
    // has to pick the table by `id.form`.
    return [&id](const auto& row) {
        return row.runden > 0 && row.runden == id.runden && id_of(row).size == id.size && same_text(row.typ, id.typ);
    };
}

std::pair<int, int> place_of(const MovementRow& game)
{
    return {game.runde, game.tischnr};
}

void read(DataFolder& data, Form form, auto use_table)
{
    if (form == Form::pairs)
        use_table(data.howell());
    else if (form == Form::individual)
        use_table(data.indimove());
    else
        use_table(data.t_moves());
}

void write(DataFolder& data, Form form, auto change_table)
{
    read(data, form, [&](auto& table) {
        change_table(table);
        table.sync();
    });
}

} // namespace

std::vector<StoredMovement> MovementLibrary::list(Form form) const
{
    std::vector<StoredMovement> movements;
    read(data_, form, [&](const auto& table) {
        for (const auto& row : table.rows()) {
            // A movement has many rows, but those of round 1 are enough to find it, and they are
            // the ones in which `set_inactive` keeps the flag.
            if (row.runde == 1)
                movements.push_back({id_of(row), row.inaktiv});
        }
    });
    // With `inaktiv` last in the order, false comes before true among rows of the same identity,
    // and `unique` keeps the first. So one unflagged row in round 1 is enough to make the movement
    // active.
    std::ranges::sort(movements, {}, [](const StoredMovement& movement) {
        return std::tie(movement.id.size, movement.id.runden, movement.id.typ, movement.inaktiv);
    });
    const auto repeats = std::ranges::unique(movements, {}, &StoredMovement::id);
    movements.erase(repeats.begin(), repeats.end());
    return movements;
}

QStringList MovementLibrary::active_types(Form form, int size, int runden) const
{
    QStringList types;
    for (const auto& [id, inaktiv] : list(form)) {
        if (id.size == size && id.runden == runden && !inaktiv)
            types << id.typ;
    }
    return types;
}

bool MovementLibrary::contains(const MovementId& id) const
{
    return !load(id).empty();
}

Movement MovementLibrary::load(const MovementId& id) const
{
    Movement movement;
    read(data_, id.form, [&](const auto& table) {
        for (const auto& row : table.select(belongs_to(id)))
            movement.push_back(game_of(row));
    });
    // Being stable, the sort keeps rows with the same round and table in the order of the file.
    std::ranges::stable_sort(movement, {}, place_of);
    return movement;
}

void MovementLibrary::add(const StoredMovement& movement, const Movement& rows)
{
    write(data_, movement.id.form, [&]<class Row>(xbase::Table<Row>& table) {
        std::vector<Row> added;
        for (const MovementRow& game : rows) {
            store(added.emplace_back(), movement.id, game);
            added.back().inaktiv = movement.inaktiv;
        }
        table.append_all(added);
    });
}

void MovementLibrary::update(const MovementId& id, const Movement& rows)
{
    write(data_, id.form, [&](auto& table) {
        table.change_where(belongs_to(id), [&](auto& row) {
            // Stored rows without a counterpart in `rows` stay as they are, and surplus games in
            // `rows` are not added; of several for one place the first counts. The identity comes
            // from the row rather than from `id`, so the row keeps its own spelling of the type.
            if (const auto game = std::ranges::find(rows, place_of(game_of(row)), place_of); game != rows.end())
                store(row, id_of(row), *game);
        });
    });
}

void MovementLibrary::remove(const MovementId& id)
{
    write(data_, id.form, [&](auto& table) { table.blank_where(belongs_to(id)); });
}

void MovementLibrary::set_inactive(const MovementId& id, bool inaktiv)
{
    // The flag in later rounds is not touched, though `add` fills it there too; `list` does not
    // look at it.
    const auto carries_the_flag = [&](const auto& row) { return row.runde == 1 && belongs_to(id)(row); };
    write(data_, id.form,
          [&](auto& table) { table.change_where(carries_the_flag, [&](auto& row) { row.inaktiv = inaktiv; }); });
}

} // namespace kovelmar
