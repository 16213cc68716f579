#include "types/xml/RecordSetXml.h"

#include "types/MessageParameters.h"
#include "types/TException.h"
#include "types/xml/QXIniPlusSAXHandler.h"
#include "types/xml/XmlOperations.h"

namespace qx {
namespace {

class ComScope {
public:
    ComScope() = default;
    ~ComScope()
    {
        if (FInitialised) {
            UninitCom();
        }
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

private:
    bool FInitialised = InitCom();
};

class Writer {
public:
    explicit Writer(int codePage) : FCodePage(codePage) {}

    QXString Write(const QXIniPlus& recordSet)
    {
        CreateXmlDocument(FDocument);
        XmlNode root = Element(u"elXmlIniPlus");
        for (const auto& [name, records] : recordSet) {
            AppendXmlChild(root, SectionElement(name, records));
        }
        AppendXmlChild(FDocument, std::move(root));
        return GetXmlText(FDocument, FCodePage);
    }

private:
    XmlNode Element(const char16_t* name)
    {
        const QXVariant type(static_cast<std::int32_t>(XmlNodeType::Element));
        XmlNode element;
        CreateXmlElement(FDocument, type, QXBSTRWrapper(name), FNoNamespace, element);
        return element;
    }

    XmlNode SectionElement(const QXString& name, const QXPropertyVector& records)
    {
        XmlNode section;
        CreateXmlElementWithAttribute(FDocument, QXBSTRWrapper(u"Section"), FNoNamespace, section,
                                      QXBSTRWrapper(u"SectionName"), QXVariant(name, FCodePage));
        int number = 0;
        for (const QXProperty& record : records) {
            AppendXmlChild(section, RecordElement(record, ++number));
        }
        return section;
    }

    XmlNode RecordElement(const QXProperty& record, int number)
    {
        XmlNode element = Element(u"elXmlProperty");
        for (const auto& [key, value] : record) {
            XmlNode entry = Element(u"Attribute");
            if (SetXmlAttribute(FDocument, entry, QXBSTRWrapper(u"key"), QXVariant(key, FCodePage)) != 0 ||
                SetXmlAttribute(FDocument, entry, QXBSTRWrapper(u"value"), QXVariant(value, FCodePage)) != 0) {
                throw TException(WithParameters("BLXPP10", {IntToString(number), key}));
            }
            AppendXmlChild(element, std::move(entry));
        }
        return element;
    }

    int FCodePage;
    XmlDocument FDocument;
    const QXBSTRWrapper FNoNamespace{u""};
};

} // namespace

QXString IniPlusToXml(const QXIniPlus& recordSet, int codePage)
{
    const ComScope com;
    return Writer(codePage).Write(recordSet);
}

bool XmlToIniPlus(std::string_view xml, QXIniPlus& target, int codePage)
{
    const ComScope com;
    const QXWideString text(xml.data(), CheckedLength(xml.size()), codePage);
    return !text.empty() && ParseXml(text, new QXIniPlusSAXHandler(target, codePage));
}

} // namespace qx
