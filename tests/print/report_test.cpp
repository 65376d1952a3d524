/*
 * Renders report layouts with given values, writes the pages to a PDF and compares the text read
 * back from it, page by page. Rendering yields either pages or a failure with a message, and the
 * helpers take both cases apart for the tests. Most layouts are short strings made up on the spot;
 * the shipped ones are loaded from the source tree. The last test covers which of two copies of a
 * layout is chosen.
 */
#include "platform/file.h"
#include "print/report.h"
#include "support/pdf.h"
#include "support/sandbox.h"

#include <QImage>
#include <QPrinter>

#include <gmock/gmock.h>

namespace kovelmar::print {
namespace {

using testing::ElementsAre;

Rows numbered(int count, const Values& common = {})
{
    Rows rows;
    for (int id = 1; id <= count; ++id) {
        Values row = common;
        row["id"] = id;
        rows << row;
    }
    return rows;
}

// Puts the format's opening marker before the markup and names the file probe.frx, the name that
// the tests of broken layouts look for in the messages.
Layout layout_of(const QString& frx, const QString& frt = {})
{
    return {"probe.frx", "{{! Kovelmar }}\n" + frx, frt};
}

// Gives an empty string for rendered pages, so that comparing with "" is a check for success.
QString failure_of(const Rendered& rendered)
{
    const auto* failure = std::get_if<Failure>(&rendered);
    return failure ? failure->message : QString();
}

class ReportTest : public testing::Test {
protected:
    // On a failure the first check reports the message, and std::get then throws, which ends the
    // test. Each call writes to the same out.pdf, so what a test needs from the file must be read
    // before the next call.
    QStringList pages_of(const Rendered& rendered, QString name = {})
    {
        EXPECT_EQ(failure_of(rendered), "");
        EXPECT_TRUE(std::get<Pages>(rendered).write_pdf(pdf));
        test::keep_for_viewing(pdf,
                               name.isEmpty() ? testing::UnitTest::GetInstance()->current_test_info()->name() : name);
        return test::pdf_pages(pdf);
    }

    QTemporaryDir folder;
    const QString pdf = folder.filePath("out.pdf");
    const QString shipped = test::source_path("data/reports");
};

TEST_F(ReportTest, EveryShippedLayoutPrintsItsSample)
{
    const QFileInfoList files = QDir(shipped).entryInfoList({"*.frx"});
    // Without this, a wrong folder would let the loop pass without testing a layout.
    ASSERT_FALSE(files.isEmpty());
    for (const QFileInfo& file : files) {
        SCOPED_TRACE(file.fileName().toStdString());
        const Layout layout = std::get<Layout>(load_layout(file.filePath()));
        const QStringList blank = pages_of(render(layout, {}), "blank");
        // The sample has to print something that the layout does not print with no values at all;
        // a sample whose names miss those in the layout would fail here.
        EXPECT_NE(pages_of(render_sample(layout), file.baseName()), blank);
    }
}

TEST_F(ReportTest, ALongListRepeatsItsHeadsAndHasEveryRowOnce)
{
    const Values pair{{"name1", "Weiß, Jörg"}, {"geld1", "2,50"}, {"name2", "O'Neil, Pat"}, {"geld2", "12,00"}};
    const Report report{"teilnehm", {{"e_titel", "Paarturnier"}, {"club", "BC Nord"}, {"rows", numbered(60, pair)}}};

    const QStringList pages = pages_of(render(report, {shipped}));

    ASSERT_EQ(pages.size(), 2);
    int id = 0;
    for (int page = 0; page < pages.size(); ++page) {
        QStringList lines = pages[page].split('\n');
        EXPECT_THAT(lines.first(3),
                    ElementsAre("Teilnehmerliste", "Paarturnier", "Nr. Spieler 1 € Spieler 2 € P-Nr. Tisch"));
        // Taking the footer off leaves three head lines and the rows. The id runs on across the
        // pages, so a row lost or repeated at the break shows up in the next comparison.
        EXPECT_EQ(lines.takeLast(), QString("BC Nord Seite %1 von 2").arg(page + 1));
        for (const QString& line : lines.sliced(3))
            EXPECT_EQ(line, QString("%1 Weiß, Jörg 2,50 O'Neil, Pat 12,00").arg(++id));
    }
    EXPECT_EQ(id, 60);
}

TEST_F(ReportTest, ValuesPrintAsTheyStand)
{
    // Markup inside a value must print literally and its line break must hold. In the layout, an
    // empty string hides its section, false opens the inverted one, and the number 0 still prints.
    const QString text = "<newpage> & <b>{{x}}</b>\n4♥ 3♠";
    const Layout layout = layout_of("<p>{{text}}</p>{{#empty}}shown{{/empty}}{{^off}}<p>{{zero}}</p>{{/off}}");
    EXPECT_THAT(pages_of(render(layout, {{"text", text}, {"empty", ""}, {"off", false}, {"zero", 0}})),
                ElementsAre(text + "\n0"));
}

TEST_F(ReportTest, PagesBreakWhereTheLayoutSays)
{
    // Five rows go into each layout. Breaks that meet, as after S1 and before S2, make no empty
    // page; cards move to the next page whole; and a height of 10 is a minimum, since that card
    // grows to hold five lines.
    const struct {
        QString frx;
        QString frt;
        QStringList pages;
    } cases[] = {
        {"{{#rows}}<newpage>S{{id}}<newpage>{{/rows}}", "", {"S1", "S2", "S3", "S4", "S5"}},
        {"{{#rows}}<card columns=2 height=120 frame=dashed>K{{id}}</card>{{/rows}}", "", {"K1 K2\nK3 K4", "K5"}},
        {"{{#rows}}<card columns=3 height=120>K{{id}}</card>{{/rows}}",
         "[page]\norientation = landscape",
         {"K1 K2 K3", "K4 K5"}},
        {"{{#rows}}<card><p>A{{id}}</p><p>B{{id}}</p></card>{{/rows}}",
         "[style]\np { font-size: {{size}}pt; }",
         {"A1\nB1\nA2\nB2\nA3\nB3", "A4\nB4\nA5\nB5"}},
        {"<card height=250>oben</card><p>Text</p><h1>Titel</h1><p>unten</p>", "", {"oben\nText", "Titel\nunten"}},
        {"<box top=200>unten</box><box left=50 height=20 valign=middle>oben</box>", "", {"oben\nunten"}},
        {"<card height=10>{{#rows}}<p>Z{{id}}</p>{{/rows}}</card>", "", {"Z1\nZ2\nZ3\nZ4\nZ5"}},
    };
    for (const auto& [frx, frt, pages] : cases)
        EXPECT_EQ(pages_of(render(layout_of(frx, frt), {{"rows", numbered(5)}, {"size", 90}})), pages)
            << qPrintable(frx);
}

TEST_F(ReportTest, ACardLongerThanAPageGoesOn)
{
    const Layout layout = layout_of("<card><table><thead><tr><th>Kopf</th></tr></thead>"
                                    "{{#rows}}<tr><td>Z{{id}}</td></tr>{{/rows}}</table></card>");
    const QStringList pages = pages_of(render(layout, {{"rows", numbered(100)}}));
    ASSERT_EQ(pages.size(), 2);
    // The table head must come again at the top of the second page. Z occurs in the rows alone, so
    // counting it counts them.
    EXPECT_TRUE(pages[1].startsWith("Kopf\nZ") && pages[1].endsWith("Z100"));
    EXPECT_EQ(pages.join('\n').count('Z'), 100);
}

TEST_F(ReportTest, PicturesComeFromTheValuesAndFromBesideTheLayout)
{
    QImage picture(37, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // The two pictures differ in width, 37 and 53, so that each can be recognised in the bytes of
    // the PDF.
    ASSERT_TRUE(picture.scaled(53, 20).save(folder.filePath("logo.png")));
    Layout layout = layout_of(R"(<img src="{{seat}}"><img src="logo.png">)");
    // The relative name logo.png is looked up beside the layout, so the path has to point into the
    // folder where the picture was saved.
    layout.path = folder.filePath("probe.frx");

    pages_of(render(layout, {{"seat", picture}}));

    const QByteArray bytes = platform::read_file(pdf);
    EXPECT_TRUE(bytes.contains("/Width 37") && bytes.contains("/Width 53"));
}

TEST_F(ReportTest, OnlyTheChosenPagesArePrinted)
{
    const auto pages =
        std::get<Pages>(render(layout_of("{{#rows}}S{{id}}<newpage>{{/rows}}"), {{"rows", numbered(4)}}));
    QPrinter printer;
    // A file name ending in .pdf makes QPrinter write a PDF, so no real printer is needed.
    printer.setOutputFileName(pdf);
    printer.setFromTo(2, 3);
    ASSERT_TRUE(pages.print(printer));
    EXPECT_THAT(test::pdf_pages(pdf), ElementsAre("S2", "S3"));
    EXPECT_FALSE(pages.write_pdf(folder.filePath("absent/out.pdf")));
}

TEST_F(ReportTest, ABrokenLayoutGivesAMessageNamingTheFile)
{
    // An unknown attribute such as colums is an error too, not something to skip over.
    for (const char* frx : {"{{#rows}}", "{{>unknown}}", "<card>open", "</box>", "<card colums=2>x</card>",
                            "<card columns=0>x</card>", "<box top=400>x</box>", "<img src=absent.png>"})
        EXPECT_TRUE(failure_of(render_sample(layout_of(frx))).contains("probe.frx")) << frx;
    for (const char* frt : {"paper = A4", "[page]\npaper = B9", "[page]\nmargin = x", "[style]\n{{#a}}", "[sample]\n{"})
        EXPECT_TRUE(failure_of(render_sample(layout_of("x", frt))).contains("probe.frt")) << frt;
    EXPECT_EQ(failure_of(render(Report{"absent"}, {shipped})), "Das Formular absent.frx fehlt.");
}

TEST_F(ReportTest, TheNewerCopyInOurFormatIsUsed)
{
    const QTemporaryDir data;
    const auto put = [](const QTemporaryDir& where, const QByteArray& frx, int year) {
        for (const auto& [name, content] : {std::pair("Liste.frx", frx), std::pair("Liste.frt", QByteArray())}) {
            platform::write_file_atomically(where.filePath(name), content);
            // Qt sets a file time only on an open file, and ReadWrite opens it without cutting off
            // the content just written.
            QFile file(where.filePath(name));
            ASSERT_TRUE(file.open(QFile::ReadWrite));
            file.setFileTime(QDate(year, 1, 1).startOfDay(), QFile::FileModificationTime);
        }
    };
    const auto printed = [&] { return pages_of(render(Report{"liste"}, {data.path(), folder.path()})); };

    put(folder, "{{! Kovelmar }}shipped", 2020);
    put(data, "{{! Kovelmar }}edited", 2021);
    EXPECT_THAT(printed(), ElementsAre("edited"));
    put(folder, "{{! Kovelmar }}updated", 2022);
    EXPECT_THAT(printed(), ElementsAre("updated"));
    // This copy is the newest but lacks the opening marker, so the one from 2022 must still win.
    put(data, "0\x10\x01 a table", 2023);
    EXPECT_THAT(printed(), ElementsAre("updated"));
}

} // namespace
} // namespace kovelmar::print
