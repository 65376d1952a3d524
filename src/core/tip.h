#pragma once

namespace kovelmar {

/// The tips, by their `id` in the table `hints`.
enum class Tip {
    table_money_changed = 1,
    round_changed_during_play = 2,
    board_changed_during_play = 3,
    waiting_for_pair_numbers = 4,
    score_changed_by_hand = 5,
    entrants_without_numbers = 7,
    next_round_paired = 9,
    control_program_path_missing = 10,
    play_without_terminals = 11,
    num_lock_off = 20,
    rover_with_terminals = 21,
};

} // namespace kovelmar
