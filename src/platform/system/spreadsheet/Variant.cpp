#include "platform/system/spreadsheet/Variant.h"

namespace qx {
namespace {

template <typename Type, typename Value>
const Type& Held(const Value& value, std::string_view description)
{
    const Type* held = std::get_if<Type>(&value);
    if (held == nullptr) {
        throw Exception("The automation value is not " + std::string(description));
    }
    return *held;
}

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

AutomationObject& Variant::AsObject() const
{
    return *Held<std::shared_ptr<AutomationObject>>(FValue, "an object");
}

Variant Variant::Get(std::string_view name, std::initializer_list<Variant> arguments) const
{
    return AsObject().Get(name, arguments);
}

void Variant::Put(std::string_view name, const Variant& value) const
{
    AsObject().Put(name, value);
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

Variant AutomationObject::Call(std::string_view name, Arguments)
{
    Refuse("call", name);
}

} // namespace qx
