/*
 * Wraps libxml2 nodes and documents in owning pointers and moves text between the callers' UTF-16
 * and the library's UTF-8. A node starts out owned by its XmlNode; Append or SetRoot passes it to
 * the tree, which is freed with the document. Work runs from Create through CreateNode, SetValue,
 * Append and SetRoot to Text, which serializes the root into a byte array and decodes that.
 */
#include "platform/system/XmlDocument.h"

#include <QString>
#include <QStringDecoder>
#include <libxml/parser.h>
#include <libxml/xmlsave.h>

#include <algorithm>
#include <mutex>

namespace qx {
namespace {

QByteArray ToUtf8(std::u16string_view text)
{
    return QStringView(text).toUtf8();
}

// Straight into the result: a document can hold a whole report, and each copy of that counts.
std::u16string ToUtf16(const QByteArray& utf8)
{
    // The byte count is room enough, since no UTF-8 sequence yields more UTF-16 units than it has
    // bytes. The decoder's end pointer then gives the true length.
    std::u16string text(utf8.size(), u'\0');
    auto* start = reinterpret_cast<QChar*>(text.data());
    text.resize(QStringDecoder(QStringDecoder::Utf8).appendToBuffer(start, utf8) - start);
    return text;
}

const xmlChar* XmlText(const QByteArray& utf8)
{
    return reinterpret_cast<const xmlChar*>(utf8.constData());
}

bool IsXmlCharacter(char16_t unit)
{
    return (unit >= 0x20 && unit < 0xFFFE) || unit == u'\t' || unit == u'\n' || unit == u'\r';
}

// Called from C code, which an exception must not cross; -1 makes the save fail instead.
int AppendBytes(void* target, const char* bytes, int length) noexcept
{
    try {
        static_cast<QByteArray*>(target)->append(bytes, length);
        return length;
    } catch (const std::bad_alloc&) {
        return -1;
    }
}

} // namespace

bool InitXml()
{
    static std::once_flag once;
    std::call_once(once, xmlInitParser);
    return true;
}

void UninitXml()
{
    xmlResetLastError();
}

void XmlNode::Free::operator()(void* node) const
{
    xmlFreeNode(static_cast<xmlNode*>(node));
}

bool XmlNode::SetValue(std::u16string_view value)
{
    auto* attribute = static_cast<xmlNode*>(FNode.get());
    if (attribute == nullptr || !std::ranges::all_of(value, IsXmlCharacter)) {
        return false;
    }
    // A text child is taken as it stands, whereas the library's own setters would resolve references in it.
    xmlNodeSetContent(attribute, nullptr);
    // The old content is gone by now, so a second call replaces the value.
    XmlNode text;
    text.FNode.reset(xmlNewDocText(attribute->doc, XmlText(ToUtf8(value))));
    return Append(std::move(text));
}

bool XmlNode::Append(XmlNode child)
{
    // On failure the child is still owned here and is freed on return; once linked, it belongs to
    // the tree.
    if (xmlAddChild(static_cast<xmlNode*>(FNode.get()), static_cast<xmlNode*>(child.FNode.get())) == nullptr) {
        return false;
    }
    std::ignore = child.FNode.release();
    return true;
}

void XmlDocument::Free::operator()(void* document) const
{
    xmlFreeDoc(static_cast<xmlDoc*>(document));
}

bool XmlDocument::Create()
{
    xmlDoc* document = xmlNewDoc(nullptr);
    FDocument.reset(document);
    if (document != nullptr) {
        // Without an encoding, characters outside ASCII would be written as numeric references.
        document->encoding = xmlCharStrdup("UTF-8");
    }
    return document != nullptr;
}

XmlNode XmlDocument::CreateNode(XmlNodeType type, std::u16string_view name, std::u16string_view namespaceUri)
{
    auto* document = static_cast<xmlDoc*>(FDocument.get());
    const QByteArray utf8 = ToUtf8(name);
    XmlNode node;
    // xmlValidateNCName returns 0 for a valid name, and a name with a colon is not one.
    if (document == nullptr || !namespaceUri.empty() || xmlValidateNCName(XmlText(utf8), 0) != 0) {
        return node;
    }
    if (type == XmlNodeType::Element) {
        node.FNode.reset(xmlNewDocNode(document, nullptr, XmlText(utf8), nullptr));
    } else if (type == XmlNodeType::Attribute) {
        node.FNode.reset(xmlNewDocProp(document, XmlText(utf8), nullptr));
    }
    return node;
}

bool XmlDocument::SetRoot(XmlNode root)
{
    auto* document = static_cast<xmlDoc*>(FDocument.get());
    // A second root is refused, as the library would unlink the first and leave it without an
    // owner.
    if (document == nullptr || !root || xmlDocGetRootElement(document) != nullptr) {
        return false;
    }
    xmlDocSetRootElement(document, static_cast<xmlNode*>(root.FNode.release()));
    return true;
}

std::optional<std::u16string> XmlDocument::Text() const
{
    xmlNode* root = xmlDocGetRootElement(static_cast<xmlDoc*>(FDocument.get()));
    // A missing document also ends here. The empty text stays distinct from nullopt, which means a
    // failed save.
    if (root == nullptr) {
        return std::u16string();
    }
    QByteArray utf8;
    xmlSaveCtxt* writer = xmlSaveToIO(AppendBytes, nullptr, &utf8, "UTF-8", XML_SAVE_AS_XML);
    if (writer == nullptr) {
        return std::nullopt;
    }
    const bool saved = xmlSaveTree(writer, root) >= 0;
    // Closing flushes the last bytes and frees the writer, so it is done first, even after a
    // failed save.
    if (xmlSaveClose(writer) < 0 || !saved) {
        return std::nullopt;
    }
    return ToUtf16(utf8);
}

} // namespace qx
