/*
 * Has a Python script fill the template, and exchanges files with it in a temporary folder.
 * job.json carries the template, the cells and the place for the result; the script's answer.json
 * tells how it went. Only after the answer "saved" is the filled workbook copied to the target and
 * opened. Thus a run that breaks off halfway leaves the target as it was.
 */
#include "platform/file.h"
#include "platform/folders.h"
#include "platform/processes.h"
#include "platform/spreadsheet.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrl>

namespace kovelmar::platform {

namespace {

// LibreOffice's bindings are installed for the system's own Python only.
constexpr auto python = "/usr/bin/python3";
constexpr std::chrono::minutes time_limit(3);

QByteArray job(const QString& template_file, const std::vector<SpreadsheetCell>& cells, const QString& target)
{
    QJsonArray entries;
    for (const SpreadsheetCell& cell : cells) {
        // Each alternative becomes its own JSON type: the text "007" stays a string with its
        // zeros, and the number 7 stays a number.
        const QJsonValue value = std::visit([](const auto& content) { return QJsonValue(content); }, cell.value);
        entries.append(QJsonArray{cell.sheet, cell.row, cell.column, value});
    }
    // Absolute, so that the path does not depend on the folder in which the script runs.
    const QString template_path = QFileInfo(template_file).absoluteFilePath();
    return QJsonDocument(QJsonObject{{"template", template_path}, {"cells", entries}, {"target", target}}).toJson();
}

SpreadsheetResult read_answer(const QString& path)
{
    // No answer at all counts as no application, whatever kept the script from writing one.
    if (!QFile::exists(path))
        return {.outcome = SpreadsheetOutcome::no_application};
    // A damaged answer parses to an empty document. Its outcome is then an empty text, which ends
    // as not_saved below.
    const QJsonDocument answer = QJsonDocument::fromJson(read_file(path));
    const QString outcome = answer["outcome"].toString();
    if (outcome == "sheet_missing")
        return {.outcome = SpreadsheetOutcome::sheet_missing, .missing_sheet = answer["sheet"].toString()};
    if (outcome == "template_unreadable")
        return {.outcome = SpreadsheetOutcome::template_unreadable};
    return {.outcome = outcome == "saved" ? SpreadsheetOutcome::saved : SpreadsheetOutcome::not_saved};
}

} // namespace

SpreadsheetResult fill_spreadsheet(const QString& template_file, const std::vector<SpreadsheetCell>& cells,
                                   const QString& target)
{
    // The folder vanishes with its contents on return, so the filled workbook has to be copied out
    // before.
    const QTemporaryDir scratch;
    if (!scratch.isValid() || QFileInfo(target) == QFileInfo(template_file))
        return {.outcome = SpreadsheetOutcome::not_saved};
    try {
        const QString filled = scratch.filePath("filled.xls");
        // The script is given the path in the temporary folder as its target and never learns the
        // real one.
        write_file_atomically(scratch.filePath("job.json"), job(template_file, cells, filled));
        run({.program = python, .arguments = {program_folder() + "/fill_spreadsheet.py", scratch.path()}}, time_limit);
        const SpreadsheetResult result = read_answer(scratch.filePath("answer.json"));
        if (result.outcome == SpreadsheetOutcome::saved) {
            write_file_atomically(target, read_file(filled));
            open_with_default_application(QUrl::fromLocalFile(target));
        }
        return result;
    } catch (const FileError&) {
        // Covers the job, the answer and the copy to the target alike.
        return {.outcome = SpreadsheetOutcome::not_saved};
    }
}

} // namespace kovelmar::platform
