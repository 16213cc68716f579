/*
 * Builds an XML document step by step and turns a failed step into a TException whose code tells
 * which step it was. The document has to be created first, since the nodes come from it; they are
 * then appended to each other or set as its root, and GetXmlText gives the result. The one failure
 * that is returned and not thrown is an attribute value that SetXmlAttribute cannot set.
 */
#include "types/xml/XmlOperations.h"

#include "types/TException.h"

namespace qx {
namespace {

// The bytes that follow are ANSI whatever this says; the back end expects it so.
constexpr char DECLARATION[] = R"(<?xml version="1.0" encoding="ISO-8859-1"?>)";

constexpr char CANNOT_CREATE_DOCUMENT[] = "BLXPP01";
constexpr char CANNOT_APPEND_CHILD[] = "BLXPP02";
constexpr char CANNOT_APPEND_ROOT[] = "BLXPP03";
constexpr char NO_DOCUMENT[] = "BLXPP04";
constexpr char CANNOT_CREATE_ELEMENT[] = "BLXPP05";
constexpr char CANNOT_GET_TEXT[] = "BLXPP06";
constexpr char CANNOT_CREATE_SECTION[] = "BLXPP07";
constexpr char CANNOT_CREATE_ATTRIBUTE[] = "BLXPP08";
constexpr char CANNOT_ATTACH_ATTRIBUTE[] = "BLXPP09";

// Tests the outcome as a condition, so it serves for documents, nodes, the results of calls and
// plain pointers, where null is the failure.
template <typename Outcome>
void Require(const Outcome& outcome, const char* code)
{
    if (!outcome) {
        throw TException(code);
    }
}

} // namespace

bool InitCom()
{
    return InitXml();
}

void UninitCom()
{
    UninitXml();
}

void CreateXmlDocument(XmlDocument& document)
{
    Require(document.Create(), CANNOT_CREATE_DOCUMENT);
}

void CreateXmlElement(XmlDocument& document, const QXVariant& type, const QXBSTRWrapper& name,
                      const QXBSTRWrapper& namespaceUri, XmlNode& node)
{
    Require(document, NO_DOCUMENT);
    const QXVariant::View typeNumber = type.GetVariant();
    // Checked before std::get, which would otherwise throw std::bad_variant_access, an exception
    // without a code.
    Require(std::holds_alternative<std::int32_t>(typeNumber), CANNOT_CREATE_ELEMENT);
    node = document.CreateNode(static_cast<XmlNodeType>(std::get<std::int32_t>(typeNumber)), name, namespaceUri);
    Require(node, CANNOT_CREATE_ELEMENT);
}

void CreateXmlElementWithAttribute(XmlDocument& document, const QXBSTRWrapper& name, const QXBSTRWrapper& namespaceUri,
                                   XmlNode& element, const QXBSTRWrapper& attributeName, const QXVariant& value)
{
    Require(document, NO_DOCUMENT);
    element = document.CreateNode(XmlNodeType::Element, name, namespaceUri);
    Require(element, CANNOT_CREATE_SECTION);
    // Here a value that cannot be set does throw, with the same code as an attribute that cannot
    // be created. The caller's element already holds the new node by then.
    Require(SetXmlAttribute(document, element, attributeName, value) == 0, CANNOT_CREATE_ATTRIBUTE);
}

int SetXmlAttribute(XmlDocument& document, XmlNode& element, const QXBSTRWrapper& attributeName, const QXVariant& value)
{
    XmlNode attribute = document.CreateNode(XmlNodeType::Attribute, attributeName, {});
    Require(attribute, CANNOT_CREATE_ATTRIBUTE);
    const QXVariant::View view = value.GetVariant();
    const auto* text = std::get_if<std::u16string_view>(&view);
    // A value that holds no text, such as a number, is not converted but gives 1. The return comes
    // before Append, so the element has not received the attribute.
    if (text == nullptr || !attribute.SetValue(*text)) {
        return 1;
    }
    Require(element.Append(std::move(attribute)), CANNOT_ATTACH_ATTRIBUTE);
    return 0;
}

void AppendXmlChild(XmlNode& parent, XmlNode child)
{
    Require(parent.Append(std::move(child)), CANNOT_APPEND_CHILD);
}

void AppendXmlChild(XmlDocument& parent, XmlNode child)
{
    Require(parent.SetRoot(std::move(child)), CANNOT_APPEND_ROOT);
}

QXString GetXmlText(const XmlDocument& document, int codePage)
{
    Require(document, NO_DOCUMENT);
    BSTR text = document.Text();
    Require(text, CANNOT_GET_TEXT);
    QXWideString wide;
    wide.FromBSTR(text, true);
    const std::string_view declaration = DECLARATION;
    // The declaration is plain ASCII, so each char widens to one character of the same value, and
    // it goes through the code page conversion together with the document.
    wide.insert(wide.begin(), declaration.begin(), declaration.end());
    return wide.ToString(codePage);
}

} // namespace qx
