// Makes the empty Bridgemate database that is shipped as "dbs/default.bws".
//
//   make_template FILE

#include "devices/bridgemate/schema.h"

#include <QCoreApplication>
#include <QDir>

#include <iostream>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    // `value` gives an empty string when the argument is absent, where indexing would be out of
    // range.
    const QString file = QCoreApplication::arguments().value(1);
    if (file.isEmpty()) {
        std::cerr << "usage: make_template FILE\n";
        return EXIT_FAILURE;
    }
    // Makes the folder and removes an earlier file, so that the template does not build on old
    // contents.
    QFileInfo(file).dir().mkpath(".");
    QFile::remove(file);
    if (kovelmar::bridgemate::create_template(file))
        return EXIT_SUCCESS;
    std::cerr << "Cannot make " << file.toStdString() << ". Is the ODBC driver for SQLite installed?\n";
    return EXIT_FAILURE;
}
