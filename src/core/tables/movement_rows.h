#pragma once

#include "xbase/layout.h"

namespace kovelmar {

/// One table in one round of a pairs movement; `tische`, `runden` and `typ` name the movement.
struct HowellRow : xbase::Row {
    int tische = 0;
    int runden = 0;
    QString typ;
    int runde = 0;
    int tischnr = 0;
    int ns = 0;
    int ew = 0;
    int boardsatz = 0;
    bool inaktiv = false;

    bool operator==(const HowellRow&) const = default;
    static const xbase::Layout<HowellRow>& layout();
};

/// One table in one round of an individual movement; `spieler`, `runden` and `typ` name the movement.
struct IndimoveRow : xbase::Row {
    int spieler = 0;
    int runden = 0;
    QString typ;
    int runde = 0;
    int tischnr = 0;
    int n = 0;
    int s = 0;
    int e = 0;
    int w = 0;
    int boardsatz = 0;
    bool inaktiv = false;

    bool operator==(const IndimoveRow&) const = default;
    static const xbase::Layout<IndimoveRow>& layout();
};

/// A row of `t_moves`: the team `ew` visits the table of the team `ns`. `tische` counts the teams.
struct TeamMoveRow : xbase::Row {
    int tische = 0;
    int runden = 0;
    QString typ;
    int runde = 0;
    int ns = 0;
    int ew = 0;
    int boardsatz = 0;
    bool inaktiv = false;

    bool operator==(const TeamMoveRow&) const = default;
    static const xbase::Layout<TeamMoveRow>& layout();
};

} // namespace kovelmar
