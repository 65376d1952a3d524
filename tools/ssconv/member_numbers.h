#pragma once

#include "core/tables/spieler.h"

#include <vector>

namespace kovelmar::ssconv {

/// A name of the result file with a blank after each title, and with the hyphen that it writes as "/".
QString tidy_name(QString name);

/// Finds the member numbers of the players that a result file names.
class MemberNumbers {
public:
    explicit MemberNumbers(std::vector<SpielerRow> spieler) : spieler_(std::move(spieler)) {}

    /// Reads lines of a part of a name, a tab and the number; -1 for a player who has none.
    void load_corrections(const QString& path);

    /// `name` is tidy, with the given name first. 0 for a player without a number.
    int of(const QString& name) const;

private:
    int corrected(const QString& name) const;

    std::vector<SpielerRow> spieler_;
    std::vector<std::pair<QString, int>> corrections_;
};

} // namespace kovelmar::ssconv
