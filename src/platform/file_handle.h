#pragma once

#include "platform/file.h"

namespace kovelmar::platform {

/// The system's own handle of a `File`. It is the part of `File` that differs between the systems.
class File::Handle {
public:
    enum class Missing { fail, create };

    Handle(const QString& path, Access access, Missing missing = Missing::fail);
    ~Handle();
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    std::intptr_t native() const { return native_; }

private:
    std::intptr_t native_ = -1;
};

/// Where the next content of `path` is written before it takes its place. The name is fixed, so that what an
/// interrupted run leaves behind is used up by the next.
inline QString successor_path(const QString& path)
{
    return path + ".~new";
}

} // namespace kovelmar::platform
