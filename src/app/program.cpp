/*
 * Builds the program and lends its desk to the dialogs while the application exists.
 */
#include "app/program.h"

#include "platform/folders.h"
#include "platform/sound.h"

namespace kovelmar {

Program::Program()
    : club_(platform::data_folder_location(), platform::program_folder(), dialogs_, clock_, platform::signal)
{
    dialogs_.use_desk(&application_.desk());
}

Program::~Program()
{
    // Members end in reverse order, so the dialogs outlive the desk.
    dialogs_.use_desk(nullptr);
}

} // namespace kovelmar
