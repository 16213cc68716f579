// Builds an XML document of elements and attributes and writes it as text. An object belongs to one thread.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qx {

// Makes the XML library ready for the calling thread, and frees what the thread has left in it.
bool InitXml();
void UninitXml();

enum class XmlNodeType { Element = 1, Attribute = 2 };

// A node that is not yet part of a tree, or none. It must not outlive its document.
class XmlNode {
public:
    XmlNode() = default;

    explicit operator bool() const { return FNode != nullptr; }

    // Gives an attribute its value. Fails for a character that XML cannot hold.
    bool SetValue(std::u16string_view value);

    // Makes an element the last child, or an attribute the last attribute, of this element.
    bool Append(XmlNode child);

private:
    friend class XmlDocument;

    struct Free {
        void operator()(void* node) const;
    };

    std::unique_ptr<void, Free> FNode;
};

class XmlDocument {
public:
    // No document until Create succeeds.
    bool Create();
    explicit operator bool() const { return FDocument != nullptr; }

    // No node when the name is not an XML name or a namespace is asked for.
    XmlNode CreateNode(XmlNodeType type, std::u16string_view name, std::u16string_view namespaceUri);
    bool SetRoot(XmlNode root);

    // The root element, without a declaration.
    std::optional<std::u16string> Text() const;

private:
    struct Free {
        void operator()(void* document) const;
    };

    std::unique_ptr<void, Free> FDocument;
};

} // namespace qx
