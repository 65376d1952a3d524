/*
 * Builds the program, starts it, and runs the event loop until `ended` supplies the exit code.
 */
#include "app/program.h"
#include "ui/look.h"

#include <QApplication>

int main(int argc, char** argv)
{
    using namespace kovelmar;

    const QApplication qt(argc, argv);
    // Leaving the loop is left to `ended`.
    QApplication::setQuitOnLastWindowClosed(false);
    install_look();

    Program program;
    if (!program.application().start())
        return EXIT_FAILURE;
    QObject::connect(&program.application(), &Application::ended, &QCoreApplication::exit);
    return QApplication::exec();
}
