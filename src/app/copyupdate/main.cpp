/*
 * Console program that installs the downloaded files into the program folder and reports the
 * outcome as text and exit code.
 */
#include "core/update/updater.h"
#include "platform/folders.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

/// The updater. Its one argument is the program's path without the ending.
int main(int argc, char** argv)
{
    using namespace kovelmar;

    const QCoreApplication qt(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The list includes the program's own name, so two entries mean one argument.
    if (arguments.size() != 2 || arguments[1].startsWith('-')) {
        std::puts("Aufruf: copyupdate PROGRAMMORDNER/kovelmar\nKovelmar startet dieses Programm nach einem Update.");
        return EXIT_FAILURE;
    }

    std::puts("Kovelmar wird auf den neuesten Stand gebracht ...");
    // Only the folder of the argument counts: `/apps/k/kovelmar` gives `/apps/k/`.
    const update::Places places{.datapath = platform::data_folder_location() + '/',
                                .startpath = QFileInfo(arguments[1]).absolutePath() + '/'};
    const auto failure = update::install_downloads(places, std::chrono::minutes(1));
    // A value is the failure's text; none means success.
    std::puts(qPrintable(failure.value_or("Fertig.")));
    return failure ? EXIT_FAILURE : EXIT_SUCCESS;
}
