#pragma once

#include <QString>

#include <optional>

namespace kovelmar::platform {

// The user's store of passwords: the Credential Manager on Windows, on Linux a file of the user's configuration
// folder that only its owner can read. A secret belongs to a data folder, whose settings it completes.

std::optional<QString> read_secret(const QString& data_folder, const QString& name);

/// An empty value removes the secret. False when the store could not be written; it is then unchanged.
bool write_secret(const QString& data_folder, const QString& name, const QString& value);

} // namespace kovelmar::platform
