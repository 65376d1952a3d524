#pragma once

#include "driver/evening.h"
#include "support/pairs_event.h"

namespace kovelmar::test {

/// An evening of pairs or individuals that begins with its play window.
class PlayEvening : public Evening {
protected:
    static inline const QString grid = "spiel_p.gridakt_runde";
    static inline const QString ranking = "spiel_p.grid_ergebnis";
    static inline const GroupPlan four_table_mitchell{.entrants = 8, .movement = "Mitchell", .runden = 4};

    /// Starts a group, lets `prepare` change it, and opens its play window.
    void play(const GroupPlan& plan, const std::function<void(Group&)>& prepare = {})
    {
        {
            const auto started = start_tournament(club(), plan);
            if (prepare)
                prepare(started->first_group());
            key_row_ = started->first_group().row();
        }
        open_play_window();
    }

    void open_play_window()
    {
        application().get_turnier(key_row_);
        application().show_play(group());
        settle();
    }

    Group& group() { return application().tournament()->first_group(); }

    /// The stored rows of a board, in the order of the rounds.
    std::vector<ResultRow> rows_of_board(int board)
    {
        std::vector<ResultRow> rows = group().results();
        std::erase_if(rows, [&](const ResultRow& row) { return row.board != board; });
        std::ranges::sort(rows, {}, &ResultRow::round);
        return rows;
    }

private:
    TurnierRow key_row_;
};

} // namespace kovelmar::test
