// The least that a Qt program can show.

#include "report.h"

#include <QLabel>

int main(int argc, char** argv)
{
    const QApplication qt(argc, argv);
    QLabel label("Kovelmar");
    label.show();
    kovelmar::tools::paint_and_report();
}
