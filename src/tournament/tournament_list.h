#pragma once

#include "core/tables/turnier.h"

#include <optional>
#include <vector>

namespace kovelmar {

class Club;
class DataFolder;

enum class ListOrder { id, t_form, datum, teilnehmer, runden, movement, gruppen, dgaenge, t_name, leiter };

/// "Paar", "Team" or "Individual".
QString form_name(Form t_form);

/// Deletes the files of the session whose group A has the id `db_id`, with the log of player numbers that a tournament
/// of that key keeps. Throws `Failure` for one that cannot be deleted.
void delete_session_files(const DataFolder& data, int db_id);

/// All tournaments of the club. Each is known by its key row, that of group A of session 1.
class TournamentList {
public:
    explicit TournamentList(Club& club) : club_(club) {}

    /// Gives the rows of older versions their key and group.
    void repair_old_rows();

    /// The key rows, ascending; equal ones in the order of their creation.
    std::vector<TurnierRow> t_gruppe_a(ListOrder order = ListOrder::datum) const;

    /// The key row with the highest id.
    std::optional<TurnierRow> newest() const;

    /// Whether a tournament has no end time although another row was made after it.
    bool is_old_and_unfinished(const TurnierRow& key_row) const;

    /// Asks the director when another tournament of these days looks unfinished. True when a new one is to be made.
    bool confirm_new_tournament() const;

    /// Asks, and then deletes a tournament with its files and all that other tables keep of it. Its rows stay as blank
    /// ones, so that their ids are never given out again. The tournament must be closed.
    bool ask_and_delete(int key);

private:
    bool one_is_running_today() const;
    bool latest_unfinished_has_deals() const;
    void delete_files(const std::vector<TurnierRow>& rows);
    void blank_records(const std::vector<TurnierRow>& rows);

    Club& club_;
};

} // namespace kovelmar
