// Late-bound automation: values of any type, and objects whose members are reached by name. Every failure throws
// Exception. An object belongs to the thread that obtained it.
#pragma once

#include "platform/system/Exception.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qx {

class AutomationObject;

// A block of cell texts, row by row. Cells beyond the end of a row are empty.
using VariantArray = std::vector<std::vector<std::string>>;

class Variant {
public:
    Variant() = default;
    Variant(bool flag) : FValue(flag) {}
    Variant(std::int32_t number) : FValue(number) {}
    Variant(const char* text) : FValue(std::string(text)) {}
    Variant(std::string_view text) : FValue(std::string(text)) {}
    Variant(std::string&& text) : FValue(std::move(text)) {}
    Variant(VariantArray cells) : FValue(std::move(cells)) {}
    Variant(std::shared_ptr<AutomationObject> object) : FValue(std::move(object)) {}

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(FValue); }

    // Nothing is converted: asking for another type than the one held throws.
    bool AsBool() const;
    std::int32_t AsInteger() const;
    const std::string& AsText() const;
    const VariantArray& AsArray() const;
    // The array itself, which leaves this value holding an empty one.
    VariantArray TakeArray();
    AutomationObject& AsObject() const;

    // Members of the object held.
    Variant Get(std::string_view name, std::initializer_list<Variant> arguments = {}) const;
    void Put(std::string_view name, const Variant& value) const;
    // The same, but the object may keep the value's contents instead of a copy of them.
    void Put(std::string_view name, Variant&& value) const;
    Variant Call(std::string_view name, std::initializer_list<Variant> arguments = {}) const;

private:
    std::variant<std::monostate, bool, std::int32_t, std::string, VariantArray, std::shared_ptr<AutomationObject>>
        FValue;
};

// An object overrides what it answers and passes everything else on to these, which refuse it.
class AutomationObject {
public:
    using Arguments = std::span<const Variant>;

    virtual ~AutomationObject() = default;

    virtual Variant Get(std::string_view name, Arguments arguments);
    virtual void Put(std::string_view name, const Variant& value);
    // A value that the caller gives up. An object that would copy a large value overrides this to keep it instead.
    virtual void Take(std::string_view name, Variant&& value);
    virtual Variant Call(std::string_view name, Arguments arguments);
};

} // namespace qx
