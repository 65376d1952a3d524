#include "app/application.h"
#include "platform/folders.h"
#include "platform/sound.h"
#include "ui/look.h"
#include "ui/window_dialogs.h"

#include <QApplication>
#include <QScopeGuard>

int main(int argc, char** argv)
{
    using namespace kovelmar;

    const QApplication qt(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    install_look();

    WindowDialogs dialogs;
    const SystemClock clock;
    Club club(platform::data_folder_location(), platform::program_folder(), dialogs, clock, platform::signal);
    Application application(club);
    dialogs.use_desk(&application.desk());
    const QScopeGuard take_desk_away([&] { dialogs.use_desk(nullptr); });

    if (!application.start())
        return EXIT_FAILURE;
    QObject::connect(&application, &Application::ended, &QCoreApplication::exit);
    return QApplication::exec();
}
