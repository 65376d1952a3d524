/*
 * Fills a spreadsheet template with cells and has LibreOffice turn the result into text, so that
 * the values are judged by a program that calculates them. The fixture writes a fresh template for
 * each test into a temporary folder, next to which the target appears. A sheet name that the
 * template lacks must be reported and leave no target behind.
 */
#include "platform/file.h"
#include "platform/processes.h"
#include "platform/spreadsheet.h"
#include "support/sandbox.h"

#include <QDir>

namespace kovelmar::platform {
namespace {

using namespace std::chrono_literals;

/// A sheet whose cell A1 doubles B2.
constexpr auto form = R"(<?xml version="1.0"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
    xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
    xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2"
    office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
  <office:body><office:spreadsheet><table:table table:name="Liste 1">
    <table:table-row><table:table-cell table:formula="of:=[.B2]*2"/></table:table-row>
  </table:table></office:spreadsheet></office:body>
</office:document>)";

class Spreadsheet : public testing::Test {
protected:
    void SetUp() override { write_file_atomically(template_file, form); }

    // The umlaut and the space put the handling of such paths to the test. The folder must stay
    // declared before the two paths, which are made from it.
    const QTemporaryDir folder{QDir::tempPath() + "/Büro Süd-XXXXXX"};
    const QString template_file = folder.filePath("form.fods");
    const QString target = folder.filePath("filled.xls");
};

TEST_F(Spreadsheet, TextsStayTextsAndFormulasSeeTheNumbers)
{
    // A cell is given as sheet, row, column and value: 2, 1 is A2 and 1, 2 is B1.
    const std::vector<SpreadsheetCell> cells{
        {"Liste 1", 2, 1, "=1+1"}, {"Liste 1", 2, 2, 21.0}, {"Liste 1", 1, 2, "007 Müller"}};
    ASSERT_EQ(fill_spreadsheet(template_file, cells, target).outcome, SpreadsheetOutcome::saved);
    EXPECT_EQ(read_file(template_file), form);
    EXPECT_TRUE(read_file(target).startsWith("\xd0\xcf\x11\xe0"));

    run({.program = "soffice",
         .arguments = {"--headless", "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76", target},
         .folder = folder.path()},
        100s);
    // A1 holds 2 * 21 = 42, so the formula was calculated with the new B2. "=1+1" and the leading
    // zeros of "007" came through as text.
    EXPECT_EQ(QString::fromUtf8(read_file(folder.filePath("filled.csv"))), "42,007 Müller\n=1+1,21\n");
}

TEST_F(Spreadsheet, AMissingSheetLeavesNoFile)
{
    const SpreadsheetResult result = fill_spreadsheet(template_file, {{"Liste 2", 1, 1, 1.0}}, target);
    EXPECT_EQ(result.outcome, SpreadsheetOutcome::sheet_missing);
    EXPECT_EQ(result.missing_sheet, "Liste 2");
    EXPECT_FALSE(QFile::exists(target));
}

} // namespace
} // namespace kovelmar::platform
