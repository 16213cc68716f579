/*
 * Reads and writes a component's properties by name through Qt's meta-object. One search serves
 * all three public functions; a name that it does not find yields an invalid property, which the
 * query reports as false and the getter and setter turn into an exception.
 */
#include "platform/ui/model/Published.h"

#include "platform/system/Ascii.h"
#include "platform/system/Exception.h"

#include <QMetaProperty>

namespace qx {
namespace {

QMetaProperty FindProperty(const TComponent& component, std::string_view name)
{
    const QMetaObject* type = component.Object().metaObject();
    // Qt numbers inherited properties first, so going backwards lets a property that a class
    // declares again win over its base's.
    for (int index = type->propertyCount() - 1; index >= 0; --index) {
        const QMetaProperty property = type->property(index);
        // Qt's own property names begin in lower case; without the capital-letter test, a widget's
        // "enabled" could answer for "Enabled".
        if (IsAsciiUpper(property.name()[0]) && EqualsIgnoringCase(property.name(), name)) {
            return property;
        }
    }
    return {};
}

Exception InvalidProperty(std::string_view name)
{
    return Exception("Invalid property: " + std::string(name));
}

} // namespace

bool IsPublishedProp(const TComponent& component, std::string_view name)
{
    return FindProperty(component, name).isValid();
}

QVariant GetPropValue(const TComponent& component, std::string_view name, QMetaType type)
{
    QVariant value = FindProperty(component, name).read(&component.Object());
    // A missing property reads as an invalid QVariant, so this covers an unknown name as well as a
    // value that does not convert.
    if (!value.isValid() || (value.metaType() != type && !value.convert(type))) {
        throw InvalidProperty(name);
    }
    return value;
}

void SetPropValue(TComponent& component, std::string_view name, const QVariant& value)
{
    if (!FindProperty(component, name).write(&component.Object(), value)) {
        throw InvalidProperty(name);
    }
}

} // namespace qx
