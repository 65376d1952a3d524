/*
 * Drives objects of another program through COM, finding each member by its name at run time.
 * `create` gives the first object and `get` leads from one object to the next, while `get`, `call`
 * and `set` all pass through `invoke`. A failed HRESULT becomes an `AutomationError` that carries
 * the name of the program or member. Copies of an `AutomationObject` share one COM reference,
 * released with the last copy.
 */
#include "platform/automation_win.h"

#include "platform/api_win.h"

#include <ole2.h>

#include <vector>

namespace kovelmar::platform {

namespace {

void check(HRESULT result, const wchar_t* name)
{
    if (FAILED(result))
        throw AutomationError(QString::fromWCharArray(name).toStdString());
}

/// A VARIANT that frees what it holds.
struct Variant : VARIANT {
    // Marks the variant empty, so that clearing one that was never filled frees nothing.
    Variant() { VariantInit(this); }
    // A bitwise copy would free the same string or object twice.
    Variant(const Variant&) = delete;
    Variant& operator=(const Variant&) = delete;
    ~Variant() { VariantClear(this); }
};
static_assert(sizeof(Variant) == sizeof(VARIANT), "an array of them is handed to the system");

// Expects an empty variant, as the old content is not freed. Types without a case of their own
// travel as text.
void assign(Variant& variant, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        variant.vt = VT_BOOL;
        variant.boolVal = value.toBool() ? VARIANT_TRUE : VARIANT_FALSE;
        break;
    case QMetaType::Int:
        variant.vt = VT_I4;
        variant.lVal = value.toInt();
        break;
    case QMetaType::Double:
        variant.vt = VT_R8;
        variant.dblVal = value.toDouble();
        break;
    default:
        variant.vt = VT_BSTR;
        // The system's copy of the text belongs to the variant, whose destructor frees it.
        variant.bstrVal = SysAllocString(wide(value.toString()));
    }
}

void invoke(IDispatch& object, const wchar_t* name, WORD kind, const QVariantList& arguments, Variant* result)
{
    DISPID member = 0;
    auto* names = const_cast<wchar_t*>(name);
    check(object.GetIDsOfNames(IID_NULL, &names, 1, LOCALE_USER_DEFAULT, &member), name);

    // COM wants the arguments in reverse: (a, b, c) is stored as c, b, a.
    std::vector<Variant> last_first(arguments.size());
    auto slot = last_first.rbegin();
    for (const QVariant& argument : arguments)
        assign(*slot++, argument);
    // A property assignment must pass its new value as an argument named by this id.
    DISPID new_value = DISPID_PROPERTYPUT;
    const bool sets = kind == DISPATCH_PROPERTYPUT;
    DISPPARAMS parameters{.rgvarg = last_first.data(),
                          .rgdispidNamedArgs = sets ? &new_value : nullptr,
                          .cArgs = static_cast<UINT>(last_first.size()),
                          .cNamedArgs = sets ? 1u : 0u};
    check(object.Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters, result, nullptr, nullptr), name);
}

} // namespace

AutomationObject::AutomationObject(IDispatch* object) : object_(object, [](IDispatch* done) { done->Release(); }) {}

AutomationObject AutomationObject::create(const wchar_t* program)
{
    CLSID id{};
    check(CLSIDFromProgID(program, &id), program);
    IDispatch* object = nullptr;
    check(CoCreateInstance(id, nullptr, CLSCTX_LOCAL_SERVER, IID_PPV_ARGS(&object)), program);
    return AutomationObject(object);
}

AutomationObject AutomationObject::get(const wchar_t* name, const QVariantList& arguments) const
{
    Variant result;
    // Both flags are given, so the caller need not know whether the member is a method or a
    // property.
    invoke(*object_, name, DISPATCH_METHOD | DISPATCH_PROPERTYGET, arguments, &result);
    // A call that succeeds but yields no object counts as a failure too.
    check(result.vt == VT_DISPATCH && result.pdispVal ? S_OK : E_NOINTERFACE, name);
    // `result` releases its own reference on return, so the new object needs one more.
    result.pdispVal->AddRef();
    return AutomationObject(result.pdispVal);
}

void AutomationObject::call(const wchar_t* name, const QVariantList& arguments) const
{
    invoke(*object_, name, DISPATCH_METHOD, arguments, nullptr);
}

void AutomationObject::set(const wchar_t* name, const QVariant& value) const
{
    invoke(*object_, name, DISPATCH_PROPERTYPUT, {value}, nullptr);
}

} // namespace kovelmar::platform
