/*
 * Checks the type of a value on each access and forwards member calls by name to the object it
 * holds. The base members of AutomationObject end the chain by refusing the name, so a misspelt
 * member throws instead of passing unnoticed.
 */
#include "platform/system/spreadsheet/Variant.h"

#include <utility>

namespace qx {
namespace {

// The constness of the value carries over to the result, so one template serves both the const
// readers and TakeArray. An empty value fails for every type asked.
template <typename Type, typename Value>
auto& Held(Value& value, std::string_view description)
{
    auto* held = std::get_if<Type>(&value);
    if (held == nullptr) {
        throw Exception("The automation value is not " + std::string(description));
    }
    return *held;
}

// Being noreturn lets Get and Call end without returning a variant.
[[noreturn]] void Refuse(std::string_view use, std::string_view name)
{
    throw Exception("The automation object cannot " + std::string(use) + " \"" + std::string(name) + "\"");
}

} // namespace

bool Variant::AsBool() const
{
    return Held<bool>(FValue, "a flag");
}

std::int32_t Variant::AsInteger() const
{
    return Held<std::int32_t>(FValue, "an integer");
}

const std::string& Variant::AsText() const
{
    return Held<std::string>(FValue, "a text");
}

const VariantArray& Variant::AsArray() const
{
    return Held<VariantArray>(FValue, "an array");
}

VariantArray Variant::TakeArray()
{
    return std::exchange(Held<VariantArray>(FValue, "an array"), {});
}

AutomationObject& Variant::AsObject() const
{
    return *Held<std::shared_ptr<AutomationObject>>(FValue, "an object");
}

Variant Variant::Get(std::string_view name, std::initializer_list<Variant> arguments) const
{
    // The object sees the arguments as a span over the caller's list, valid only during the call;
    // it must copy what it wants to keep.
    return AsObject().Get(name, arguments);
}

void Variant::Put(std::string_view name, const Variant& value) const
{
    AsObject().Put(name, value);
}

void Variant::Put(std::string_view name, Variant&& value) const
{
    // A value given up goes to Take, not to the object's Put.
    AsObject().Take(name, std::move(value));
}

Variant Variant::Call(std::string_view name, std::initializer_list<Variant> arguments) const
{
    return AsObject().Call(name, arguments);
}

Variant AutomationObject::Get(std::string_view name, Arguments)
{
    Refuse("get", name);
}

void AutomationObject::Put(std::string_view name, const Variant&)
{
    Refuse("put", name);
}

void AutomationObject::Take(std::string_view name, Variant&& value)
{
    // An object that overrides only Put thus receives both kinds of value, and this one stays
    // unchanged.
    Put(name, std::as_const(value));
}

Variant AutomationObject::Call(std::string_view name, Arguments)
{
    Refuse("call", name);
}

} // namespace qx
