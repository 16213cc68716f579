// The XML layer's operations as the record-set writer uses them: each failure is a TException with a "BLXPP" code.
#pragma once

#include "platform/system/XmlDocument.h"
#include "types/xml/QXWideString.h"

namespace qx {

// Set-up of the XML layer for the calling thread. Each successful InitCom is followed by one UninitCom.
bool InitCom();
void UninitCom();

void CreateXmlDocument(XmlDocument& document);
void CreateXmlElement(XmlDocument& document, const QXVariant& type, const QXBSTRWrapper& name,
                      const QXBSTRWrapper& namespaceUri, XmlNode& node);
void CreateXmlElementWithAttribute(XmlDocument& document, const QXBSTRWrapper& name, const QXBSTRWrapper& namespaceUri,
                                   XmlNode& element, const QXBSTRWrapper& attributeName, const QXVariant& value);

// 0, or 1 when the attribute cannot be given the value: the caller knows which record and key to name.
int SetXmlAttribute(XmlDocument& document, XmlNode& element, const QXBSTRWrapper& attributeName,
                    const QXVariant& value);

void AppendXmlChild(XmlNode& parent, XmlNode child);
void AppendXmlChild(XmlDocument& parent, XmlNode child);

// The declaration and the document, in the code page.
QXString GetXmlText(const XmlDocument& document, int codePage = AnsiCodePage());

} // namespace qx
