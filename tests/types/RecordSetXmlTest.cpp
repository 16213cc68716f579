#include "types/xml/RecordSetXml.h"

#include "support/ScopedCodePage.h"
#include "types/MessageParameters.h"
#include "types/TException.h"
#include "types/xml/QXWideString.h"
#include "types/xml/XmlOperations.h"

#include <gtest/gtest.h>

#include <random>

namespace qx {
namespace {

const std::string DECLARATION = R"(<?xml version="1.0" encoding="ISO-8859-1"?>)";

// The set as its text, or how reading failed.
std::string Read(std::string_view xml)
{
    try {
        QXIniPlus set;
        return XmlToIniPlus(xml, set) ? set.ToString() : QXString("malformed");
    } catch (const TException& error) {
        return error.Message;
    }
}

std::string Write(const QXIniPlus& set)
{
    try {
        return IniPlusToXml(set);
    } catch (const TException& error) {
        return error.Message;
    }
}

// The record set as the DOM helpers write it, through Unicode: what the direct writer must give byte for byte.
class DocumentWriter {
public:
    QXString Write(const QXIniPlus& recordSet)
    {
        InitCom();
        CreateXmlDocument(FDocument);
        XmlNode root = Element(u"elXmlIniPlus");
        for (const auto& [name, records] : recordSet) {
            XmlNode section;
            CreateXmlElementWithAttribute(FDocument, QXBSTRWrapper(u"Section"), FNoNamespace, section,
                                          QXBSTRWrapper(u"SectionName"), QXVariant(name));
            int number = 0;
            for (const QXProperty& record : records) {
                AppendXmlChild(section, RecordElement(record, ++number));
            }
            AppendXmlChild(root, std::move(section));
        }
        AppendXmlChild(FDocument, std::move(root));
        return GetXmlText(FDocument);
    }

private:
    XmlNode Element(const char16_t* name)
    {
        XmlNode element;
        CreateXmlElement(FDocument, QXVariant(static_cast<std::int32_t>(XmlNodeType::Element)), QXBSTRWrapper(name),
                         FNoNamespace, element);
        return element;
    }

    XmlNode RecordElement(const QXProperty& record, int number)
    {
        XmlNode element = Element(u"elXmlProperty");
        for (const auto& [key, value] : record) {
            XmlNode entry = Element(u"Attribute");
            if (SetXmlAttribute(FDocument, entry, QXBSTRWrapper(u"key"), QXVariant(key)) != 0 ||
                SetXmlAttribute(FDocument, entry, QXBSTRWrapper(u"value"), QXVariant(value)) != 0) {
                throw TException(WithParameters("BLXPP10", {IntToString(number), key}));
            }
            AppendXmlChild(element, std::move(entry));
        }
        return element;
    }

    XmlDocument FDocument;
    const QXBSTRWrapper FNoNamespace{u""};
};

template <typename Writing>
std::string TextOrFailure(Writing writing)
{
    try {
        return writing();
    } catch (const TException& error) {
        return error.Message;
    }
}

TEST(RecordSetXml, WritesWhatTheDocumentWriterWrites)
{
    // Trail bytes that are letters or a backslash; an escape next to a character; a byte that is a character alone in
    // one code page and a stray lead byte in the other; bytes that XML cannot hold.
    const std::string values[] = {
        "",
        "plain",
        "&<>\"' &amp; \t\r\n\r\n",
        "\x81\x5C\x81\x41\xB1\x61\x95\x5C",
        "\xA5\x5C\xA4\x40\xB3\x5C\xA6\x41\xA4\x61",
        "<\xA5\x5C>&\x81\x5C\"",
        "\xA1\xC3\xA1\xC5",
        "\x80",
        "a\x80<b",
        "half\xD6",
        "\x01",
        "a\x1F",
        "\x7F",
    };
    for (const int codePage : {CODE_PAGE_GBK, CODE_PAGE_BIG5}) {
        const ScopedCodePage scoped(codePage);
        for (const std::string& value : values) {
            const QXIniPlus sets[] = {
                {{"S", {QXProperty{{"K", value}, {"L", "1"}}, QXProperty()}}, {"T", {}}},
                {{"S", {QXProperty{{value, "v"}}}}},
                {{value, {QXProperty{{"K", "v"}}}}},
            };
            for (const QXIniPlus& set : sets) {
                EXPECT_EQ(TextOrFailure([&] { return IniPlusToXml(set); }),
                          TextOrFailure([&] { return DocumentWriter().Write(set); }))
                    << codePage << ' ' << testing::PrintToString(value);
            }
        }
    }
}

TEST(RecordSetXml, WritesAnsiBytesUnderTheFixedDeclaration)
{
    EXPECT_EQ(Write({}), DECLARATION + "<elXmlIniPlus/>");
    EXPECT_EQ(Write({{"S", {QXProperty("A=中"_gbk)}}, {"T", {}}}),
              DECLARATION + R"(<elXmlIniPlus><Section SectionName="S"><elXmlProperty><Attribute key="A" value="中"/>)"
                            R"(</elXmlProperty></Section><Section SectionName="T"/></elXmlIniPlus>)"_gbk);
}

TEST(RecordSetXml, ValuesComeBackAsTheyWere)
{
    const ScopedCodePage big5(CODE_PAGE_BIG5);
    QXIniPlus sent;
    sent.SetValue("S", "Text", " a\r\nb\tc\r&amp;&<>\"' 成功 "_big5);
    sent.SetValue("S", "Empty", "");
    sent.SetValue("S", "Report", StrReplace(QXString(120000, 'x'), "x", QXString(100, 'y') + "<會>"_big5));
    QXIniPlus received;
    ASSERT_TRUE(XmlToIniPlus(IniPlusToXml(sent), received));
    EXPECT_TRUE(received == sent);
}

// In pieces or handed over, the text is the same, however a long value falls across them, and no piece holds more than
// a few megabytes; handed over, a long value that repeats one before it is the same as well. A refused piece ends it;
// an unwritable value still throws.
TEST(RecordSetXml, InPiecesTheTextIsTheSame)
{
    const ScopedCodePage big5(CODE_PAGE_BIG5);
    QXString report;
    while (report.size() < 5'000'000) {
        report += "<FKRMC>會計&amp;\t部</FKRMC>\r\n"_big5 + QXString(report.size() % 7, 'x');
    }
    QXIniPlus set;
    set.SetSection("MARKS", {QXProperty("A=1"), QXProperty("B=成功"_big5)});
    set.SetSection("RECORDS", {{{"FILCOT", report}, {"UNQKEY", "p1_01"}},
                               {{"FILCOT", QXString(3'000'000, 'y')}},
                               {{"FILCOT", QXString(3'000'000, 'z')}, {"OTHER", report}},
                               {{"FILCOT", report}, {"UNQKEY", "p1_02"}}});
    QXString joined;
    std::size_t longest = 0;
    ASSERT_TRUE(WriteIniPlusXml(set, [&](std::string_view piece) {
        joined += piece;
        longest = std::max(longest, piece.size());
        return true;
    }));
    EXPECT_TRUE(joined == IniPlusToXml(set));
    EXPECT_LT(longest, 3'000'000);

    // Handed over, the set gives the same text and keeps only empty records.
    QXIniPlus given = set;
    EXPECT_TRUE(IniPlusToXml(std::move(given)) == joined);
    EXPECT_TRUE(std::ranges::all_of(given.Records("RECORDS"), &QXProperty::empty));

    int pieces = 0;
    EXPECT_FALSE(WriteIniPlusXml(set, [&](std::string_view) { return ++pieces < 2; }));
    EXPECT_EQ(pieces, 2);
    set.SetValue("RECORDS", "BAD", "\x01");
    EXPECT_THROW(WriteIniPlusXml(set, [](std::string_view) { return true; }), TException);
}

// A zero byte is refused like any other byte that XML cannot hold: cut there, a value would change without a word, and
// a section "X" followed by "X\0Y" would be two sections "X", the second of which replaces the first on reading.
TEST(RecordSetXml, RefusesToSendWhatItCannotWrite)
{
    using namespace std::string_literals;
    const std::pair<QXIniPlus, std::string> cases[] = {
        {{{"S", {QXProperty("A=1"), QXProperty("B=half\xD6")}}}, "BLXPP10  ;2 ;B"},
        {{{"S", {QXProperty("A=\x01")}}}, "BLXPP10  ;1 ;A"},
        {{{"\xD6", {}}}, "BLXPP08"},
        {{{"S", {QXProperty(), QXProperty{{"A", "a\0b"s}}}}}, "BLXPP10  ;2 ;A"},
        {{{"S", {QXProperty{{"A", "\0"s}}}}}, "BLXPP10  ;1 ;A"},
        {{{"S", {QXProperty{{"A", "中\0文"_gbk}}}}}, "BLXPP10  ;1 ;A"},
        {{{"S", {QXProperty{{"K\0"s, "v"}}}}}, "BLXPP10  ;1 ;K\0"s},
        {{{"X", {QXProperty("A=1")}}, {"X\0Y"s, {QXProperty("B=2")}}}, "BLXPP08"},
        {{{"\0"s, {}}}, "BLXPP08"},
    };
    for (const auto& [set, failure] : cases) {
        EXPECT_EQ(Write(set), failure) << testing::PrintToString(set.ToString());
    }
}

TEST(RecordSetXml, ReadsByDepth)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<a><b n='S'>t<?p?><c/><c><d value='v' key='k'/></c></b></a>", "[S]\r\nk=v\r\n"},
        {"<a><b n='S'><c><d key='k' v='1'/></c></b><b n='S'><c><d key='l' v='2'/></c></b></a>", "[S]\r\nl=2\r\n"},
        {"<a><b n='S'><c><d key='k' v='1'/></c></b><b n='S'><c/></b></a>", "[S]\r\n"},
        {"<?xml version='1.0' encoding='UTF-16'?><a><b n='S'/></a>", "[S]\r\n"},
        {"<a xmlns:p='u'><b n='S'><c><d p:key='k' value='v'/></c></b></a>", "[S]\r\nv=k\r\n"},
        {"<a><b/></a>", "Section name error"},
        {"<a><b x:n='S'/></a>", "malformed"},
        {"<x:a><b n='S'/></x:a>", "malformed"},
        {"<a><b n='S'><c><d key='k'/></c></b></a>", "attribute error"},
        {"<a><b n='S'><c><d key='k' v=''><e/></d></c></b></a>", "XML schema error"},
        {"<!DOCTYPE a [<!ENTITY e SYSTEM '/etc/passwd'>]><a>&e;</a>", "malformed"},
        {"<!DOCTYPE a><a/>", "malformed"},
        {"<a><b n='S'>", "malformed"},
        {"<a>\xD6</a>", "malformed"},
        {"<a><b n='\x80\xD6\xD0'/></a>", "[\x80\xD6\xD0]\r\n"},
        {"", "malformed"},
    };
    for (const auto& [xml, outcome] : cases) {
        EXPECT_EQ(Read(xml), outcome) << xml;
    }
}

// A wrong structure is told of only in a text that could be read whole: one that does not convert or is malformed is
// false, wherever the fault lies.
TEST(RecordSetXml, AnUnreadableTextIsFalseBeforeItsStructureIsWrong)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<a><b/></a\xFF>", "malformed"},
        {"<a><b/><b n='\xD6'/></a>", "malformed"},
        {"<a><b n='S'><c><d key='k'/></c></b><b n='\xFF'/></a>", "malformed"},
        {"<a><b n='S'><c><d><e/></d></c></b></a><a/>", "malformed"},
        {"<a><b/></a", "malformed"},
        {"<a><b/></a>\x80", "malformed"},
        {"<a><b/><b n='\x80'/></a>", "Section name error"},
    };
    for (const auto& [xml, outcome] : cases) {
        EXPECT_EQ(Read(xml), outcome) << xml;
    }
}

// The parser is fed in pieces, whose ends must be able to fall anywhere in a tag or a character.
TEST(RecordSetXml, ReadsAcrossTheEndsOfItsInputPieces)
{
    for (std::size_t shift = 0; shift < 70; ++shift) {
        QXIniPlus sent;
        sent.SetValue("A", "Shift", QXString(shift, 'x'));
        sent["B"].assign(400, QXProperty("K=中é文&\t."_gbk));
        QXIniPlus received;
        ASSERT_TRUE(XmlToIniPlus(IniPlusToXml(sent), received)) << shift;
        ASSERT_TRUE(received == sent) << shift;
    }
    EXPECT_EQ(Read("<a><b n='S'><c><d key='k' v='1&#x1F600;2'/></c></b></a>"), "[S]\r\nk=1?2\r\n");
}

TEST(RecordSetXml, DamagedTextsNeverCrashAReader)
{
    const QXIniPlus set{{"S", {QXProperty("A=中&文 ;B=2"_gbk)}}};
    const std::string xml = IniPlusToXml(set);
    for (std::size_t length = 0; length < xml.size(); ++length) {
        EXPECT_EQ(Read(xml.substr(0, length)), "malformed") << length;
    }

    std::mt19937 random(1);
    for (int round = 0; round < 2000; ++round) {
        std::string damaged = round % 2 == 0 ? xml : std::string(set.ToString());
        for (int i = 0; i < 3; ++i) {
            damaged[random() % damaged.size()] = "<>&\"[]\n\r ;=\0\xD6"[random() % 13];
        }
        EXPECT_NO_THROW(Read(damaged));
        EXPECT_NO_THROW(QXIniPlus().FromString(damaged));
    }
}

TEST(QXWideString, KeepsZeroBytesWhereAVariantStops)
{
    const QXString text("a\0b", 3);
    EXPECT_EQ(QXWideString(text.data(), 3).ToString(), text);
    EXPECT_EQ(std::get<std::u16string_view>(QXVariant(text).GetVariant()), u"a");
    EXPECT_FALSE(QXWideString().ToBSTR());
    EXPECT_THROW(QXWideString("a", -1), TException);
}

} // namespace
} // namespace qx
