#pragma once

#include <QString>

#include <optional>

namespace kovelmar::platform {

// Text values under HKEY_CURRENT_USER. A key is written with backslashes; keys and names ignore case. On Linux the
// values live in a file of the user's configuration folder.

std::optional<QString> registry_value(const QString& key, const QString& name);

/// Creates the key where it is missing. False when the value could not be written.
bool set_registry_value(const QString& key, const QString& name, const QString& value);

} // namespace kovelmar::platform
