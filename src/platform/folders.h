#pragma once

#include <QString>

namespace kovelmar::platform {

// Folders are written with forward slashes and without a closing one.

/// The folder of the running executable.
QString program_folder();

/// Where the data folder "Kovelmar" belongs; it is not created here. It lies under `PUBLIC`. Without that variable it
/// is the one in the machine's application data if that exists, else it lies in "Eigene Dateien" under `USERPROFILE`,
/// and without that in the user's data location.
QString data_folder_location();

/// The folder of application data that all users of the machine share; empty where the system has none.
QString common_data_folder();

} // namespace kovelmar::platform
