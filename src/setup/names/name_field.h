#pragma once

#include "core/tables/teilnehm.h"

namespace kovelmar::setup {

/// The members of an entrant line that belong to one of its two players.
struct NameField {
    int number;
    QString TeilnehmRow::*name;
    double TeilnehmRow::*geld;
    int TeilnehmRow::*dbv_nr;

    bool is_first() const { return number == 1; }
};

inline constexpr NameField first_name_field{1, &TeilnehmRow::name1, &TeilnehmRow::geld1, &TeilnehmRow::dbv_nr_s1};
inline constexpr NameField second_name_field{2, &TeilnehmRow::name2, &TeilnehmRow::geld2, &TeilnehmRow::dbv_nr_s2};

} // namespace kovelmar::setup
