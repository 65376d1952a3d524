/*
 * Reads and writes text values under the current user's branch of the registry.
 */
#include "platform/api_win.h"
#include "platform/registry.h"

#include <vector>

namespace kovelmar::platform {

std::optional<QString> registry_value(const QString& key, const QString& name)
{
    DWORD size = 0;
    const auto read = [&](void* buffer) {
        return RegGetValueW(HKEY_CURRENT_USER, wide(key), wide(name), RRF_RT_REG_SZ, nullptr, buffer, &size) ==
               ERROR_SUCCESS;
    };
    // The first pass has no buffer and only fetches the size in bytes, which the second pass then
    // passes in as its limit.
    if (!read(nullptr))
        return std::nullopt;
    // Bytes become characters, with one to spare: 12 bytes give 7 elements.
    std::vector<wchar_t> text(size / sizeof(wchar_t) + 1);
    return read(text.data()) ? std::optional(QString::fromWCharArray(text.data())) : std::nullopt;
}

bool set_registry_value(const QString& key, const QString& name, const QString& value)
{
    // In bytes and with the terminating null, as REG_SZ wants it: "abc" takes 8.
    const auto size = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    return RegSetKeyValueW(HKEY_CURRENT_USER, wide(key), wide(name), REG_SZ, wide(value), size) == ERROR_SUCCESS;
}

} // namespace kovelmar::platform
