/*
 * Keeps the secrets in a per-user store, grouped by data folder. Both calls clean the path first,
 * so `data/` and `data` lead to the same secrets.
 */
#include "platform/secrets.h"
#include "platform/user_store_posix.h"

#include <QDir>

namespace kovelmar::platform {

namespace {

constexpr auto file_name = "secrets.json";

} // namespace

std::optional<QString> read_secret(const QString& data_folder, const QString& name)
{
    return UserStore(file_name).value(QDir::cleanPath(data_folder), name);
}

bool write_secret(const QString& data_folder, const QString& name, const QString& value)
{
    // An empty value is handed on as no value, which stands for removal.
    return UserStore(file_name).set_value(QDir::cleanPath(data_folder), name,
                                          value.isEmpty() ? std::nullopt : std::optional(value));
}

} // namespace kovelmar::platform
