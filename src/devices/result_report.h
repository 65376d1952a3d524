#pragma once

#include <QString>

namespace kovelmar {

class Dialogs;

/// Where a result that a table sent belongs.
struct ResultPlace {
    int section = 0;
    int table = 0;
    int round = 0;
    int board = 0;
};

/// Tells the director of a table's result that could not be stored, in the window that stays on top: the `fault`, and
/// where the result belongs. Terminals and phones report alike.
void report_result_fault(Dialogs& dialogs, const QString& fault, const ResultPlace& place);

/// The fault of a result that no play of its contract can have, which the keyboard refuses as well.
QString impossible_result_fault(const QString& contract, const QString& result);

} // namespace kovelmar
