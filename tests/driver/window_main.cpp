#include "driver/other_screen.h"
#include "support/sandbox.h"
#include "ui/look.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryFile>

#include <gmock/gmock.h>

#include <iostream>

namespace {

/// A screen as large as a director's, or the one that a test asks for, unless another platform is asked for in order to
/// watch.
void use_unseen_screen(QTemporaryFile& description)
{
    if (qEnvironmentVariable("QT_QPA_PLATFORM", "offscreen") != "offscreen" || !description.open())
        return;
    QStringList place = qEnvironmentVariable(kovelmar::test::screen_variable).split(',');
    if (place.size() != 4)
        place = {"0", "0", "1920", "1080"};
    description.write(QString(R"({"screens": [{"name": "test", "x": %1, "y": %2, "width": %3, "height": %4}]})")
                          .arg(place[0], place[1], place[2], place[3])
                          .toUtf8());
    description.close();
    // Relative, because the colon of a drive would end the option.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QDir().relativeFilePath(description.fileName()).toLocal8Bit());
}

/// The unseen screen remarks on every window that it has no window manager.
void log_unless_about_screen(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (!message.startsWith("This plugin does not support"))
        std::cerr << message.toStdString() << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const kovelmar::test::Sandbox sandbox;
    qInstallMessageHandler(log_unless_about_screen);
    QTemporaryFile screen;
    use_unseen_screen(screen);
    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    kovelmar::install_look();
    return RUN_ALL_TESTS();
}
