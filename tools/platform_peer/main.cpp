// The other program in the tests of the platform layer.
//
//   platform_peer report ARGUMENT...     writes the arguments, one a line, to report.txt in the working folder
//   platform_peer fail                   complains and ends with the code 3
//   platform_peer window CAPTION CLASS   shows a window until told to quit, then reports the messages it got

#include "platform/file.h"
#include "platform/foreign_windows.h"

#include <QCoreApplication>
#include <QTimer>

#include <iostream>

namespace {

using namespace kovelmar::platform;

int report(const QStringList& lines)
{
    write_file_atomically("report.txt", lines.join('\n').toUtf8());
    return 0;
}

int show_window(const QString& caption, const QString& class_name)
{
    QStringList messages;
    const FindableWindow window(caption, class_name);
    QObject::connect(&window, &FindableWindow::restored, [&] { messages << "restored"; });
    QObject::connect(&window, &FindableWindow::minimised, [&] { messages << "minimised"; });
    // A test that fails must not leave us behind.
    QTimer::singleShot(std::chrono::minutes(1), &QCoreApplication::quit);
    QCoreApplication::exec();
    return report(messages);
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.value(1) == "report")
        return report(arguments.mid(2));
    if (arguments.value(1) == "window")
        return show_window(arguments.value(2), arguments.value(3));
    std::cerr << "no luck";
    return 3;
}
