#include "types/QXIniPlus.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

QXPropertyVector Rows(std::string_view lines)
{
    return QXPropertyVector(lines, ",", "/");
}

TEST(QXProperty, ReadsTheRecordText)
{
    const std::pair<const char*, QXProperty> cases[] = {
        {"A = 1 ; B=2 ;", {{"A", "1"}, {"B", "2"}}},
        {"A=x;y ;B", {{"A", "x;y"}}},
        {"A=1 ;;B=2", {{"A", "1"}, {";B", "2"}}},
        {"A=1 ; =x", {{"A", "1"}}},
        {"A=1 =2 ;B= ", {{"A", "1 =2"}, {"B", ""}}},
        {"A=1 ; A=2", {{"A", "2"}}},
        {"\tA=1\r", {{"\tA", "1\r"}}},
    };
    for (const auto& [text, record] : cases) {
        EXPECT_EQ(QXProperty(text), record) << text;
    }
}

TEST(QXProperty, LineBreaksSurviveTheRecordText)
{
    const QXProperty record{{"A", "x\r\ny\nz\r"}, {"B", "2"}};
    EXPECT_EQ(record.ToString(), "A=x<+Rx7Ytsc/>y<+Nx7Ytsc/>z\r ;B=2");
    EXPECT_EQ(QXProperty(record.ToString()), record);
    EXPECT_EQ(QXProperty("A= ;B=2").ToString(",", true, false), ",2,");
}

TEST(QXProperty, SeparatorReaderCountsWhatItSkips)
{
    QXProperty record;
    EXPECT_EQ(record.FromString("A= x ;; ;B; =y", ";"), 3);
    EXPECT_EQ(record.FromString("", ";"), -1);
    EXPECT_EQ(record, QXProperty("A=x"));
}

TEST(QXProperty, TrimKeepsTheLastOfEqualKeys)
{
    QXProperty record{{" A", "1"}, {"A", " 2 "}};
    record.Trim();
    EXPECT_EQ(record, QXProperty("A=2"));
}

TEST(QXPropertyVector, TheTwoLineReadersDiffer)
{
    EXPECT_EQ(QXPropertyVector("A=1\r\n\t# c\r\n; c\r\nB", " ;", "\r\n").ToString(), "A=1\r\n");
    EXPECT_EQ(QXPropertyVector("x", " ;", "\r\n").size(), 1U);
    EXPECT_EQ(QXPropertyVector("A=1,B=2\n# c\n   \n;C=3", ",", "\n").ToString(",", "/"), "A=1,B=2//;C=3/");
}

TEST(QXPropertyVector, SortsBytewiseInItsOwnOrderOfEquals)
{
    const auto sorted = [](std::string_view lines, const QXStringVector& keys, const std::vector<order_t>& orders) {
        QXPropertyVector records = Rows(lines);
        records.Sort(keys, orders);
        return records.ToString(",", "/", false);
    };
    EXPECT_EQ(sorted("K=2/X=x/K=1/K=3/K=10", {"K"}, {0}), "1/10/2/3/x/");
    EXPECT_EQ(sorted("K=2/X=x/K=1/K=3/K=10", {"K"}, {7}), "3/2/10/1/x/");
    EXPECT_EQ(sorted("K=1,L=1/K=0,L=0/K=1,L=2", {"K", "L"}, {0, 1}), "0,0/1,2/1,1/");
    EXPECT_EQ(sorted("K=1,N=A/K=1,N=B/K=1,N=C/K=1,N=D", {"K"}, {0}), "1,B/1,C/1,D/1,A/");
}

TEST(QXPropertyVector, FindsAndFilters)
{
    QXPropertyVector records = Rows("A=1,B=2/A=1/B=12");
    EXPECT_EQ(records.Find("B", "2", 1, false), 2);
    EXPECT_EQ(records.Find("B", "", 0, true), 1);
    EXPECT_EQ(records.Find("B", "", 3, false), -1);
    EXPECT_EQ(records.Select(QXProperty("A=1"), false), Rows("B=12"));

    const QXProperty filter("A=1 ;B=2");
    records.RemoveMatching(filter, 5);
    records.RemoveMatching(filter, QXPropertyVector::MATCH_ALL_ENTRIES);
    EXPECT_EQ(records, Rows("A=1/B=12"));
    records.RemoveMatching(filter, QXPropertyVector::MATCH_ANY_ENTRY);
    EXPECT_EQ(records, Rows("B=12"));
}

TEST(QXIniPlus, ReadsTheRecordSetText)
{
    const std::pair<const char*, const char*> cases[] = {
        {"x=1\r\n[B]\nK=v\n[A]\r\nL=w", "[A]\r\nL=w\r\n[B]\r\nK=v\r\n"},
        {"[A]\r\nK=1\r\n[A]\r\nL=2\r\n", "[A]\r\nL=2\r\n"},
        {"  [ A ]\t\r\n\r\n# c\r\nK=1\r\n[B]", "[ A ]\r\nK=1\r\n[B]\r\n"},
        {"[A]x]\r\n[B]]\r\n[C] x\r\n", "[A]x]\r\n\r\n\r\n"},
        {"[A]\r\nx\r\n[B]\r\n\r\n[]\r\nx\r\n", "[]\r\n[A]\r\n\r\n[B]\r\n"},
        {"K=1", ""},
    };
    for (const auto& [text, written] : cases) {
        QXIniPlus set{{"Old", {}}};
        set.FromString(text);
        EXPECT_EQ(set.ToString(), written) << text;
    }
}

TEST(QXIniPlus, WritersCreateOrAppendAndMissesTouchNothing)
{
    QXIniPlus set;
    set.SetValue("S", "A", "1", 5);
    set.SetValue("S", "B", "2", 0);
    set.SetProperty("S", QXProperty("C=3"), -1);
    set.Merge({{"S", Rows("D=4")}, {"U", {}}});
    EXPECT_EQ(set, (QXIniPlus{{"S", Rows("A=1,B=2/C=3/D=4")}, {"U", {}}}));

    QXProperty record("K=old");
    QXPropertyVector records{record};
    EXPECT_FALSE(set.GetProperty(record, "S", 3));
    EXPECT_FALSE(set.GetSection(records, "T"));
    EXPECT_EQ(records, QXPropertyVector{QXProperty("K=old")});
    EXPECT_EQ(record.GetValue("K"), "old");
    EXPECT_EQ(set.GetPropertyCount("T"), -1);
    EXPECT_EQ(set.GetPropertyCount("U"), 0);
}

TEST(QXIniPlus, FilesReportFailure)
{
    const TempDir dir;
    const QXIniPlus saved{{"S", Rows("A=1")}};
    ASSERT_TRUE(saved.SaveToFile(dir.Path("a.ini")));
    EXPECT_FALSE(saved.SaveToFile("/dev/full"));

    ASSERT_TRUE(AppendFile(dir.Path("a.ini"), std::string_view("\0\n[T]", 5)));
    QXIniPlus loaded;
    EXPECT_TRUE(loaded.LoadFromFile(dir.Path("a.ini")));
    EXPECT_FALSE(loaded.LoadFromFile(dir.Path("missing.ini")));
    EXPECT_EQ(loaded, saved);
}

} // namespace
} // namespace qx
