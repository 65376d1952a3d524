/*
 * Checks how table card pictures are handed to the external image converter, by putting a script
 * named convert first in PATH. The script records its arguments, so the test can see that a text
 * full of shell syntax arrives whole and is not executed.
 */
#include "movements/cards/card_pictures.h"
#include "platform/file.h"
#include "support/test_club.h"

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>

namespace kovelmar::movements {
namespace {

using namespace test;
using testing::Contains;
using testing::IsEmpty;

/// An image converter that notes its arguments, one a line, and hands back the blank it was given.
class NotingConverter {
public:
    NotingConverter() : path_(qEnvironmentVariable("PATH"))
    {
        // The loop shifts each argument through two variables, so it ends with the last one in
        // file and the one before it in blank: for "-draw x in.png out.png" it copies in.png to
        // out.png. Notes are appended, so they cover all calls.
        const QString script = QString("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '%1'\n"
                                       "for argument; do blank=$file; file=$argument; done\ncp \"$blank\" \"$file\"\n")
                                   .arg(notes());
        platform::write_file_atomically(folder_.filePath("convert"), script.toUtf8());
        QFile::setPermissions(folder_.filePath("convert"), QFile::ReadOwner | QFile::ExeOwner);
        qputenv("PATH", (folder_.path() + ':' + path_).toLocal8Bit());
    }
    NotingConverter(const NotingConverter&) = delete;
    NotingConverter& operator=(const NotingConverter&) = delete;
    // PATH is restored before folder_ is destroyed and takes the script with it.
    ~NotingConverter() { qputenv("PATH", path_.toLocal8Bit()); }

    QString notes() const { return folder_.filePath("arguments"); }
    // Empty arguments are dropped here, and one with a line break would count as two.
    QStringList arguments() const { return QString(platform::read_file(notes())).split('\n', Qt::SkipEmptyParts); }

private:
    QTemporaryDir folder_;
    QString path_;
};

TEST(TablePictures, EachTextReachesTheConverterAsOneArgumentWithTheFontAndNoShellReadsIt)
{
    const QString text = R"(Paar 1 "an" $(touch gotcha) `touch gotcha`; touch gotcha)";
    TestClub club;
    const NotingConverter converter;
    const TableCard card{.tischnr = 3,
                         .gehtan = {{Seat::north, text}, {Seat::east, ""}, {Seat::south, ""}, {Seat::west, ""}}};
    EXPECT_TRUE(draw_pictures(club.club(), card, Form::pairs));
    EXPECT_THAT(club.dialogs.messages, IsEmpty());

    const QStringList arguments = converter.arguments();
    EXPECT_EQ(arguments.count("-font"), 8);
    EXPECT_EQ(arguments.value(arguments.indexOf("-font") + 1), "Liberation-Sans");
    // Matching a whole element shows that the text was not split at its spaces or quotes.
    EXPECT_THAT(arguments, Contains(drawing_instruction(text)));
    // A shell would have created the relative file in its working folder, so the likely ones are
    // searched.
    for (const QString& folder : {club.data().datapath(), club.data().startpath(), QDir::currentPath()})
        EXPECT_FALSE(QFile::exists(QDir(folder).filePath("gotcha"))) << folder.toStdString();
}

} // namespace
} // namespace kovelmar::movements
