// Kovelmar up to its main window or, with any argument, up to the play window of its newest tournament.

#include "app/program.h"
#include "report.h"
#include "tournament/tournament.h"
#include "ui/look.h"

int main(int argc, char** argv)
{
    const QApplication qt(argc, argv);
    kovelmar::install_look();
    kovelmar::Program program;
    kovelmar::Application& application = program.application();
    if (!application.start())
        return EXIT_FAILURE;
    if (argc > 1) {
        application.continue_newest_tournament();
        application.show_play(application.tournament()->first_group());
    }
    kovelmar::tools::paint_and_report();
}
