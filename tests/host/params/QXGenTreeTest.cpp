#include "host/params/QXGenTree.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

// "R:R B:R" lists each record's own key and its parent's.
bool Build(QXGenTree& keys, std::string_view links, int order = QXGenTree::APPEND_CHILDREN)
{
    QXPropertyVector records;
    for (const QXString& link : StrSplit(links, " ")) {
        const std::size_t colon = link.find(':');
        records.push_back(
            {{"OWN", link.substr(0, colon)}, {"UP", link.substr(colon + 1)}, {"NBR", std::to_string(records.size())}});
    }
    keys.SetSubKeyName("OWN");
    keys.SetFatherKeyName("UP");
    return keys.Build(records, order);
}

std::string Outline(const QXGenTree::tree_node& node)
{
    std::string children;
    for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
        children += (i == 0 ? "" : " ") + Outline(node.GetChild(i));
    }
    return node.GetKey() + (children.empty() ? "" : "(" + children + ")");
}

std::string ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const TException& error) {
        return error.Message;
    }
    return "no error";
}

TEST(QXGenTree, BuildsWhatHangsFromTheRoot)
{
    const std::tuple<const char*, int, const char*> cases[] = {
        {"R:R", 1, "R"},
        {"R:R B:R A:R C:B", 1, "R(B(C) A)"},
        {"R:R B:R A:R C:B", 0, "R(A B(C))"},
        {"C:B B:A A:A", 1, "A(B(C))"},
        {"R:R X:Q Y:Z Z:Y a:R A:R", 1, "R(a A)"},
        {"R:R B:R R:B", 1, "R(B)"},
    };
    for (const auto& [links, order, outline] : cases) {
        QXGenTree keys;
        ASSERT_TRUE(Build(keys, links, order)) << links;
        EXPECT_EQ(Outline(keys.GetRoot()), outline) << links;
    }
}

TEST(QXGenTree, KeepsTheFirstRecordOfARepeatedKey)
{
    QXGenTree keys;
    ASSERT_TRUE(Build(keys, "R:R B:R B:R"));
    EXPECT_EQ(Outline(keys.GetRoot()), "R(B)");
    EXPECT_EQ(keys.GetNode("B").GetData().GetValue("NBR"), "1");
}

TEST(QXGenTree, StaysEmptyWhenTheRecordsFormNoTree)
{
    for (const char* links : {"", "A:R", "R:R S:S", "R:R A:", "R:R :R"}) {
        QXGenTree keys;
        EXPECT_FALSE(Build(keys, links)) << links;
        EXPECT_EQ(ErrorOf([&] { keys.GetRoot(); }), "Tree does not have Root") << links;
        EXPECT_EQ(ErrorOf([&] { keys.GetNode("R"); }), "Tree does not have this node.") << links;
    }
}

TEST(QXGenTree, CanBeRearranged)
{
    QXGenTree keys;
    ASSERT_TRUE(Build(keys, "R:R A:R B:R"));

    keys.GetRoot().InsertChild("B", 0);
    EXPECT_FALSE(keys.GetRoot().AddChild("A", {}, 0));
    EXPECT_TRUE(keys.GetRoot().AddChild("C", {}, 99));
    EXPECT_FALSE(keys.SetRoot("A", {}));
    EXPECT_TRUE(keys.SetRoot("N", {}));

    EXPECT_EQ(Outline(keys.GetRoot()), "N(R(B A C))");
    EXPECT_EQ(keys.GetNode("R").GetParentKey(), "N");
    EXPECT_EQ(ErrorOf([&] { keys.GetRoot().GetChild(1); }), "Child index out of range.");
}

} // namespace
} // namespace qx
