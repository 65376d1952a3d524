#include "support/sandbox.h"
#include "ui/look.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryFile>

#include <gmock/gmock.h>

#include <iostream>

namespace {

/// A screen as large as a director's, unless another platform is asked for in order to watch.
void use_unseen_screen(QTemporaryFile& description)
{
    if (qEnvironmentVariable("QT_QPA_PLATFORM", "offscreen") != "offscreen" || !description.open())
        return;
    description.write(R"({"screens": [{"name": "test", "width": 1920, "height": 1080}]})");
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
