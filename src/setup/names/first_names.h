#pragma once

#include <QString>

namespace kovelmar {
class DataFolder;
}

/// Salutations from the optional table "vornamen". Each is empty when the table is missing or leaves a doubt.
namespace kovelmar::setup {

inline constexpr char frau[] = "Frau";
inline constexpr char herr[] = "Herr";

/// From the one entry that begins with the player's given name.
QString getvorname(DataFolder& data, const QString& name);

/// From all entries for the player's given name, provided that they agree.
QString propose_salutation(DataFolder& data, const QString& name);

} // namespace kovelmar::setup
