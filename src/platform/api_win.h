#pragma once

#include <QString>

#include <windows.h>

#include <memory>

namespace kovelmar::platform {

/// A text as the system's calls take it, for as long as `text` lives unchanged.
inline const wchar_t* wide(const QString& text)
{
    return reinterpret_cast<const wchar_t*>(text.utf16());
}

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using OwnedHandle = std::unique_ptr<void, HandleCloser>;

/// Empty for both of the values by which the system says "no handle".
inline OwnedHandle own(HANDLE handle)
{
    return OwnedHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

} // namespace kovelmar::platform
