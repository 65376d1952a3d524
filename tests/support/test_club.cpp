/*
 * Runs a club on a temporary data folder and answers its error dialog from a queue of expected
 * choices, first in, first out; an error that finds the queue empty fails the test.
 */
#include "support/test_club.h"

#include "core/startup.h"
#include "platform/folders.h"

namespace kovelmar::test {

TestClub::TestClub(Start when)
{
    if (when == Start::now && !start())
        throw Failure("The club did not start: " + dialogs.messages.join('\n'));
}

TestClub::~TestClub()
{
    EXPECT_TRUE(choices_.empty()) << "An expected error never came";
}

Club& TestClub::renew()
{
    // The assignment below would destroy the old club after building the new one, so both would
    // have the same tables open.
    stop();
    club_ = std::make_unique<Club>(datapath(), platform::program_folder(), dialogs, clock,
                                   [this](const QString& file) { sounds << file; });
    club_->errors().senderror = [this](const ErrorCase& error) { return decide(error); };
    return *club_;
}

bool TestClub::start()
{
    return start_up(renew());
}

ErrorChoice TestClub::decide(const ErrorCase& error)
{
    errors.push_back(error);
    if (choices_.empty()) {
        ADD_FAILURE() << "Unexpected error: " << error.meldung().toStdString();
        return ErrorChoice::ignore;
    }
    const ErrorChoice choice = choices_.front();
    choices_.pop_front();
    return choice;
}

} // namespace kovelmar::test
