#pragma once

#include <QString>

#include <optional>

namespace kovelmar::platform {

/// Texts by group and name, in a file of the user's configuration folder that only its owner can read.
class UserStore {
public:
    explicit UserStore(const QString& file_name);

    std::optional<QString> value(const QString& group, const QString& name) const;

    /// No value removes the entry. False when the file could not be written; it is then unchanged.
    bool set_value(const QString& group, const QString& name, const std::optional<QString>& value) const;

private:
    QString path_;
};

} // namespace kovelmar::platform
