#pragma once

#include <QString>

#include <source_location>
#include <stdexcept>

namespace kovelmar {

/// Something that should not have happened. It ends the current action and brings up the error dialog.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& message, std::source_location where = std::source_location::current())
        : std::runtime_error(message.toStdString()), where_(where)
    {
    }

    const std::source_location& where() const { return where_; }

private:
    std::source_location where_;
};

/// Thrown to end the program; the error boundary shows `message`, if there is one. It is no `std::exception`, so that
/// nobody else catches it by accident.
struct FatalStop {
    QString message;
};

} // namespace kovelmar
