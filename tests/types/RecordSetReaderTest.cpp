#include "types/xml/RecordSetReader.h"

#include "types/xml/RecordSetXml.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

std::string Read(std::string_view xml)
{
    const std::optional<QXIniPlus> request = ReadRecordSet(xml, CODE_PAGE_GBK);
    return request ? std::string(request->ToString()) : "refused";
}

TEST(RecordSetReader, ReadsWhatTheClientWrites)
{
    const QXIniPlus sets[] = {
        {},
        {{"S", {}}},
        {{"S", {QXProperty(), QXProperty{{"A", ""}, {"B", "x"}}}}, {"T", {QXProperty()}}},
        {{"中文"_gbk, {QXProperty{{"K\\", "&<>\"' &amp; \t\r\n功許\\"_gbk}, {"L", "&#10;"}}}}},
        {{"R", {QXProperty{{"FILCOT", "<Package>\r\n<A>1 &amp; 2</A>\r\n</Package>"}}}}},
    };
    for (const QXIniPlus& set : sets) {
        const QXString xml = IniPlusToXml(set, CODE_PAGE_GBK);
        QXIniPlus expected;
        ASSERT_TRUE(XmlToIniPlus(xml, expected, CODE_PAGE_GBK));
        EXPECT_EQ(Read(xml), expected.ToString()) << xml;
    }
}

TEST(RecordSetReader, ResolvesReferencesAndNormalisesBlanksAsXmlDoes)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<elXmlIniPlus><Section SectionName='S'><elXmlProperty><Attribute value=\"&#x41;&#27700;\t\r\nb\" "
         "key='k'/></elXmlProperty></Section></elXmlIniPlus>\n",
         "[S]\r\nk=A\xCB\xAE  b\r\n"},
        {"<elXmlIniPlus ><Section SectionName=\"S\"><elXmlProperty><Attribute key=\"k\" value=\"1\"/></elXmlProperty>"
         "</Section><Section SectionName=\"S\"><elXmlProperty/></Section></elXmlIniPlus>",
         "[S]\r\n"},
        {"<elXmlIniPlus>", "refused"},
        {"<elXmlIniPlus/>x", "refused"},
        {"<!DOCTYPE a><elXmlIniPlus/>", "refused"},
        {"<elXmlIniPlus><Section/></elXmlIniPlus>", "refused"},
        {"<elXmlIniPlus><SectionSectionName='S'/></elXmlIniPlus>", "refused"},
        {"<elXmlIniPlus><Section SectionName='S' SectionName='T'/></elXmlIniPlus>", "refused"},
        {"<elXmlIniPlus><Section SectionName='a<b'/></elXmlIniPlus>", "refused"},
        {"<elXmlIniPlus><Section SectionName='&e;'/></elXmlIniPlus>", "refused"},
        {"<elXmlIniPlus><Section SectionName='&#0;'/></elXmlIniPlus>", "refused"},
        {"<elXmlIniPlus><Section SectionName='S'><elXmlProperty><Attribute key='k'/></elXmlProperty></Section>"
         "</elXmlIniPlus>",
         "refused"},
        {"<elXmlIniPlus><Section SectionName='S'><elXmlProperty><Attribute key='k' value='v'></Attribute>"
         "</elXmlProperty></Section></elXmlIniPlus>",
         "refused"},
    };
    for (const auto& [xml, outcome] : cases) {
        EXPECT_EQ(Read(xml), outcome) << xml;
    }
}

// The reader stands in for the XML parser wherever it gives a set, so a text that the parser refuses must be refused
// here too: bytes that are no character of the code page, control characters and references to characters that XML
// or the page lacks. What the parser reads and this does not goes to the parser.
TEST(RecordSetReader, RefusesWhatTheParserRefusesAndGivesWhatItGives)
{
    const auto set = [](std::string_view value) {
        return "<elXmlIniPlus><Section SectionName='S'><elXmlProperty><Attribute key='k' value='" + std::string(value) +
               "'/></elXmlProperty></Section></elXmlIniPlus>";
    };
    const std::string texts[] = {
        set("a\x01b"),
        set("\x81 "),
        set("x\x81"),
        set("&#1;"),
        set("&#xD800;"),
        set("&#xFFFE;"),
        set("&#x0E01;"),
        set("&#9;&#xA;"),
        set("\x80"),
        set("\xFF\xFE"),
        set("\xD6\xD0\xCE\xC4"),
        set("&#x20AC;&#27700;"),
        set("\x7F"),
    };
    for (const std::string& text : texts) {
        QXIniPlus parsed;
        const bool isParsed = XmlToIniPlus(text, parsed, CODE_PAGE_GBK);
        const std::string read = Read(text);
        EXPECT_TRUE(read == "refused" || (isParsed && read == parsed.ToString())) << text << " gave " << read;
        EXPECT_TRUE(isParsed || read == "refused") << text;
    }
    EXPECT_EQ(Read(set("\xD6\xD0&#x20AC;")), "[S]\r\nk=\xD6\xD0\x80\r\n");
}

// A long value left in the text comes back in pieces as the whole reader gives it, however the pieces fall across its
// characters, references and line ends; one that the whole reader refuses is refused when it is left, too.
TEST(RecordSetReader, LeavesLongValuesInTheTextAndGivesThemBackAsTheyRead)
{
    std::string raw;
    for (int i = 0; i < 6; ++i) {
        raw += "\xD6\xD0&amp;\r\n&#27700;\t\r" + std::string(i, 'y');
    }
    const auto attribute = [](std::string_view key, std::string_view value) {
        return "<Attribute key='" + std::string(key) + "' value='" + std::string(value) + "'/>";
    };
    const std::string xml = "<elXmlIniPlus><Section SectionName='S'><elXmlProperty>" + attribute("k", raw) +
                            attribute("s", "short") + "</elXmlProperty><elXmlProperty>" + attribute("k", "x") +
                            "</elXmlProperty><elXmlProperty>" + attribute("k", raw) +
                            "</elXmlProperty></Section><Section SectionName='S'><elXmlProperty>" +
                            attribute("k", "again") + "</elXmlProperty></Section></elXmlIniPlus>";
    const QXIniPlus whole = ReadRecordSet(xml, CODE_PAGE_GBK).value();
    const QXString expected = whole.Records("S")[2].GetValue("k");

    LeftValues left;
    const QXIniPlus read = ReadRecordSet(xml, CODE_PAGE_GBK, 20, left).value();
    ASSERT_EQ(left.size(), 1); // the second section's record has taken the place of the first
    EXPECT_EQ(left[0].Section, "S");
    EXPECT_EQ(left[0].Record, 2);
    EXPECT_EQ(left[0].Key, "k");
    EXPECT_EQ(read.Records("S")[2].GetValue("k"), "");
    EXPECT_EQ(read.Records("S")[0].ToString(), whole.Records("S")[0].ToString());
    for (std::size_t size = 1; size <= raw.size(); ++size) {
        QXString decoded;
        ASSERT_TRUE(DecodeLeftValue(
            left[0], CODE_PAGE_GBK,
            [&](std::string_view piece) {
                decoded += piece;
                return true;
            },
            size));
        EXPECT_TRUE(decoded == expected) << "in pieces of " << size;
    }

    std::string damaged = xml;
    damaged[damaged.rfind("&amp;") + 1] = '\x01';
    EXPECT_FALSE(ReadRecordSet(damaged, CODE_PAGE_GBK));
    EXPECT_FALSE(ReadRecordSet(damaged, CODE_PAGE_GBK, 20, left));
    EXPECT_TRUE(left.empty());
}

} // namespace
} // namespace qx
