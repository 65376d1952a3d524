#pragma once

#include "core/tables/basics.h"

#include <functional>

namespace kovelmar {

class DataFolder;

inline constexpr int smallest_font_size = 9;

/// The record of `basics`, completed by the passwords from the user's secret store.
class Settings {
public:
    explicit Settings(DataFolder& data) : data_(data) {}

    /// Reads the record. Passwords found in it move to the secret store.
    void load();

    const BasicsRow& basics() const { return basics_; }

    /// Stores what `edit` changes. Throws when it cannot.
    void change(const std::function<void(BasicsRow&)>& edit);

    /// The values that must never be shown or logged.
    QStringList secrets() const;

private:
    DataFolder& data_;
    BasicsRow basics_;
};

} // namespace kovelmar
