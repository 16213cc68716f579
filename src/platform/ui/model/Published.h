// Published properties: those that rules over whole forms reach by name, ignoring case. They are the Q_PROPERTYs that
// begin with a capital letter. What a class does not publish, such a rule passes by.
#pragma once

#include "platform/ui/model/Component.h"

#include <QVariant>

// Publishes the property read by Name() and written by SetName(). Texts are published as std::string.
#define QX_PUBLISH(Type, Name) Q_PROPERTY(Type Name READ Name WRITE Set##Name)

// What nearly every published control has.
#define QX_PUBLISH_CONTROL                                                                                             \
    QX_PUBLISH(bool, Visible) QX_PUBLISH(bool, Enabled) QX_PUBLISH(qx::TFont, Font) QX_PUBLISH(bool, ParentFont)

#define QX_PUBLISH_IME QX_PUBLISH(std::string, ImeName) QX_PUBLISH(qx::TImeMode, ImeMode)

namespace qx {

bool IsPublishedProp(const TComponent& component, std::string_view name);

// The functions below throw Exception for a property that is not published or is of another kind.
QVariant GetPropValue(const TComponent& component, std::string_view name, QMetaType type);
void SetPropValue(TComponent& component, std::string_view name, const QVariant& value);

template <typename Type>
Type GetProp(const TComponent& component, std::string_view name)
{
    return GetPropValue(component, name, QMetaType::fromType<Type>()).template value<Type>();
}

template <typename Type>
void SetProp(TComponent& component, std::string_view name, const Type& value)
{
    SetPropValue(component, name, QVariant::fromValue(value));
}

// Flags, numbers, colours and enumerations.
inline int GetOrdProp(const TComponent& component, std::string_view name)
{
    return GetProp<int>(component, name);
}

inline void SetOrdProp(TComponent& component, std::string_view name, int value)
{
    SetProp(component, name, value);
}

} // namespace qx
