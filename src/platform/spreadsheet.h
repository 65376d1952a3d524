#pragma once

#include <QString>

#include <variant>
#include <vector>

namespace kovelmar::platform {

struct SpreadsheetCell {
    QString sheet;
    /// Rows and columns count from 1.
    int row = 1;
    int column = 1;
    /// A text stays a text, whatever it looks like: it never becomes a formula, a number or a date.
    std::variant<QString, double> value;
};

enum class SpreadsheetOutcome { saved, no_application, template_unreadable, sheet_missing, not_saved };

struct SpreadsheetResult {
    SpreadsheetOutcome outcome = SpreadsheetOutcome::not_saved;
    /// With `sheet_missing`, the first sheet that the template lacks.
    QString missing_sheet;
};

/// Has the spreadsheet application (Excel on Windows, LibreOffice on Linux) open a template, write the cells in their
/// order, and save it as the .xls file `target`, which it then shows to the user. The template is never changed, and
/// `target` only by a run that succeeds. Waits the way `wait_until` does.
SpreadsheetResult fill_spreadsheet(const QString& template_file, const std::vector<SpreadsheetCell>& cells,
                                   const QString& target);

} // namespace kovelmar::platform
