/*
 * Drives Excel by automation from a thread of its own, while the calling thread keeps its event
 * loop turning. The thread starts Excel, fills and saves a workbook made from the template, and
 * then either hands Excel to the user or ends it. Failing automation calls throw AutomationError,
 * which is turned into an outcome close to where it arises.
 */
#include "platform/automation_win.h"
#include "platform/spreadsheet.h"
#include "platform/waiting.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <windows.h>

#include <objbase.h>

#include <future>
#include <map>

namespace kovelmar::platform {

namespace {

constexpr int excel_97_format = 56;

// Excel has a current folder of its own, so a relative path could lead it elsewhere.
QString native_path(const QString& file)
{
    return QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
}

std::optional<AutomationObject> start_excel()
{
    // A first start that takes too long fails, and leaves the second an easy job.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            return AutomationObject::create(L"Excel.Application");
        } catch (const AutomationError&) {
        }
    }
    return std::nullopt;
}

// The text "=1+1" is sent as "'=1+1" and so appears as typed instead of being reckoned. An empty
// text gets no apostrophe.
QVariant cell_value(const SpreadsheetCell& cell)
{
    // The apostrophe is Excel's mark for "this is a text". It is not part of the cell's content.
    if (const auto* text = std::get_if<QString>(&cell.value))
        return text->isEmpty() ? QString() : QString('\'' + *text);
    return std::get<double>(cell.value);
}

SpreadsheetResult fill(const AutomationObject& excel, const QString& template_file,
                       const std::vector<SpreadsheetCell>& cells, const QString& target)
{
    // Holds the outcome that applies if the next call throws. It is moved on before each stage, so
    // that one handler can serve them all.
    SpreadsheetResult failure{.outcome = SpreadsheetOutcome::template_unreadable};
    try {
        // Otherwise a question, such as whether to overwrite the target, would wait for an answer
        // in an invisible window.
        excel.set(L"DisplayAlerts", false);
        // A new workbook after the template, which itself is not held open.
        const AutomationObject book = excel.get(L"Workbooks").get(L"Add", {native_path(template_file)});

        // All sheets are looked up before the first cell is written. For cells on A, B and A,
        // sheet A is fetched once, and if B fails, B is the name reported.
        std::map<QString, AutomationObject> sheets;
        for (const SpreadsheetCell& cell : cells) {
            failure = {.outcome = SpreadsheetOutcome::sheet_missing, .missing_sheet = cell.sheet};
            if (!sheets.contains(cell.sheet))
                sheets.emplace(cell.sheet, book.get(L"Worksheets").get(L"Item", {cell.sheet}));
        }

        failure = {.outcome = SpreadsheetOutcome::not_saved};
        for (const SpreadsheetCell& cell : cells)
            sheets.at(cell.sheet).get(L"Cells").get(L"Item", {cell.row, cell.column}).set(L"Value", cell_value(cell));
        book.call(L"SaveAs", {native_path(target), excel_97_format});
        return {.outcome = SpreadsheetOutcome::saved};
    } catch (const AutomationError&) {
        return failure;
    }
}

/// Leaves Excel with the saved workbook to the user, or ends it.
void release(const AutomationObject& excel, bool saved)
{
    try {
        // With the alerts still off, Quit drops the unsaved workbook without asking.
        if (!saved)
            return excel.call(L"Quit");
        // The alerts come back for the user's own work. UserControl keeps Excel open when our last
        // reference to it goes.
        for (const wchar_t* property : {L"DisplayAlerts", L"Visible", L"UserControl"})
            excel.set(property, true);
    } catch (const AutomationError&) {
        // Excel has gone by itself.
    }
}

SpreadsheetResult drive_excel(const QString& template_file, const std::vector<SpreadsheetCell>& cells,
                              const QString& target)
{
    // COM is initialised for each thread, so this must happen here in the worker and not in the
    // caller.
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return {.outcome = SpreadsheetOutcome::no_application};
    // Declared before excel and therefore run after it is destroyed: the automation objects must
    // be released while COM is still initialised.
    const QScopeGuard uninitialise([] { CoUninitialize(); });
    const std::optional<AutomationObject> excel = start_excel();
    if (!excel)
        return {.outcome = SpreadsheetOutcome::no_application};
    const SpreadsheetResult result = fill(*excel, template_file, cells, target);
    release(*excel, result.outcome == SpreadsheetOutcome::saved);
    return result;
}

} // namespace

SpreadsheetResult fill_spreadsheet(const QString& template_file, const std::vector<SpreadsheetCell>& cells,
                                   const QString& target)
{
    using namespace std::chrono_literals;
    // Saving over the template would change it, so this is refused before Excel is started.
    if (QFileInfo(target) == QFileInfo(template_file))
        return {.outcome = SpreadsheetOutcome::not_saved};
    // The thread may use the parameters by reference, since this function does not return before
    // the thread has finished.
    auto result = std::async(std::launch::async, [&] { return drive_excel(template_file, cells, target); });
    // If the hour runs out, get() below goes on waiting, but without turning the event loop.
    wait_until([&] { return result.wait_for(0s) == std::future_status::ready; }, 1h);
    return result.get();
}

} // namespace kovelmar::platform
