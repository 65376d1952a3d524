/*
 * Keeps one running Application for a test and replaces it on restart, reporting its exit code
 * through `exit_code`.
 */
#include "driver/evening.h"

#include <QDir>

namespace kovelmar::test {

Evening::Evening() : TestClub(Start::later)
{
    restart();
}

void Evening::restart()
{
    // Without this, make_unique would build the new program while the old one still lived.
    application_.reset();
    exit_code.reset();
    application_ = std::make_unique<Application>(renew());
    QObject::connect(application_.get(), &Application::ended, [this](int code) { exit_code = code; });
    if (!application_->start())
        throw std::runtime_error("the program does not start: " + dialogs.messages.join('\n').toStdString());
    settle();
}

void Evening::move_to_new_computer()
{
    application_.reset();
    stop();
    QDir(datapath()).removeRecursively();
    restart();
}

} // namespace kovelmar::test
