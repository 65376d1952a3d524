/*
 * Stands in for the Windows registry with a per-user store, lowering keys and names on both
 * reading and writing so that case does not matter.
 */
#include "platform/registry.h"
#include "platform/user_store_posix.h"

#include <QStringList>

namespace kovelmar::platform {

namespace {

constexpr auto file_name = "registry.json";

// Empty parts drop out, so `\Software\\App\` and `software\app` are the same key.
QString normal_key(const QString& key)
{
    return key.toLower().split('\\', Qt::SkipEmptyParts).join('\\');
}

} // namespace

std::optional<QString> registry_value(const QString& key, const QString& name)
{
    return UserStore(file_name).value(normal_key(key), name.toLower());
}

bool set_registry_value(const QString& key, const QString& name, const QString& value)
{
    return UserStore(file_name).set_value(normal_key(key), name.toLower(), value);
}

} // namespace kovelmar::platform
