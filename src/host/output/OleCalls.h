// One late-bound call on an automation object each, the member given by name. A failure throws Exception.
#pragma once

#include "platform/system/spreadsheet/Variant.h"

namespace qx {

// Wraps the Put, Get and Call of an automation object in functions whose names tell the argument
// types. The fixed parameter types settle what is sent: a literal 0 goes out as a 32-bit integer
// and a path as text. Those that get or call a function hand back a Variant, on which the next
// call can be made.
inline void OleSetPropertyBool(const Variant& object, std::string_view name, bool value)
{
    object.Put(name, value);
}

inline void OleSetPropertyInt(const Variant& object, std::string_view name, std::int32_t value)
{
    object.Put(name, value);
}

inline void OleSetPropertyStr(const Variant& object, std::string_view name, std::string_view value)
{
    object.Put(name, value);
}

inline void OleSetPropertyVar(const Variant& object, std::string_view name, const Variant& value)
{
    object.Put(name, value);
}

inline Variant OleGetProperty1Int(const Variant& object, std::string_view name, std::int32_t argument)
{
    return object.Get(name, {argument});
}

// The arguments go in the order given, so for "Cells" the row comes first and then the column.
inline Variant OleGetProperty2Int(const Variant& object, std::string_view name, std::int32_t first, std::int32_t second)
{
    return object.Get(name, {first, second});
}

inline Variant OleGetProperty2Var(const Variant& object, std::string_view name, const Variant& first,
                                  const Variant& second)
{
    return object.Get(name, {first, second});
}

inline Variant OleCallFunction1Int(const Variant& object, std::string_view name, std::int32_t argument)
{
    return object.Call(name, {argument});
}

// Drops whatever the member returns; a caller that needs it has to use a function form.
inline void OleCallProcedureStr(const Variant& object, std::string_view name, std::string_view argument)
{
    object.Call(name, {argument});
}

// The three values are matched by position, not by name.
inline void OleCallProcedureStrIntBool(const Variant& object, std::string_view name, std::string_view text,
                                       std::int32_t number, bool flag)
{
    object.Call(name, {text, number, flag});
}

} // namespace qx
