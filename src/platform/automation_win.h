#pragma once

#include <QVariant>

#include <memory>
#include <stdexcept>

struct IDispatch;

namespace kovelmar::platform {

/// The other program refused a call, or has gone.
class AutomationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An object of another program, whose members are called by name. The thread must have initialised COM.
/// Arguments are texts, whole numbers, doubles and truth values.
class AutomationObject {
public:
    /// Starts the program that is registered under a name such as "Excel.Application".
    static AutomationObject create(const wchar_t* program);

    /// The object that a property or method gives.
    AutomationObject get(const wchar_t* name, const QVariantList& arguments = {}) const;
    void call(const wchar_t* name, const QVariantList& arguments = {}) const;
    void set(const wchar_t* name, const QVariant& value) const;

private:
    /// Takes over one reference.
    explicit AutomationObject(IDispatch* object);

    std::shared_ptr<IDispatch> object_;
};

} // namespace kovelmar::platform
