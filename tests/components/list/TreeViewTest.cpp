/*
 * Exercises a tree view that keeps two linked structures: its own nodes with their records, and
 * the visible items of the control. Build makes a small tree, a test then changes it through calls
 * or through mouse and key input, and the result is read back as a short string. Outline compares
 * the two structures on the way, so a shape check also fails when they drift apart. Tests that
 * click or draw call Show after Build, since rows need an open form and expanded parents.
 */
#include "components/list/TQXTreeView.h"
#include "platform/ui/controls/Buttons.h"
#include "platform/ui/graphics/Glyphs.h"
#include "support/UserInput.h"
#include "types/TException.h"

#include <gmock/gmock.h>

namespace qx {
namespace {

using testing::ElementsAre;

// Writes the items as "R(A(A1 A2) B)" and checks on the way that the nodes agree with them.
std::string Outline(const TQXTreeNode& node)
{
    const TTreeNode& item = *node.TreeNode;
    EXPECT_EQ(item.Data, &node);
    EXPECT_EQ(item.Count(), node.ChildCount);
    EXPECT_EQ(std::ssize(node.Children), node.ChildCount);
    std::string children;
    for (int index = 0; const TQXTreeNode* child : node.Children) {
        EXPECT_EQ(std::tuple(child->Parent, child->Index, child->Level, child->TreeNode),
                  std::tuple(&node, index, node.Level + 1, item.Item(index)));
        // The first child opens the bracket and later ones add a space; the closing bracket comes
        // only if there were children. A with A1 and A2 gives "(A1", then " A2", and so "A(A1
        // A2)".
        children += (index++ > 0 ? " " : "(") + Outline(*child);
    }
    return item.Text() + (children.empty() ? "" : children + ")");
}

class TreeViewTest : public testing::Test {
protected:
    void Build(bool checkBoxes = false)
    {
        Form->SetClientSize(300, 300);
        Tree->SetCheckBox(checkBoxes);
        QXProperty root{{"Name", "R"}};
        Tree->CreateRoot(root, {{"ID", "R"}});
        for (const char* name : {"A", "B", "C", "A1", "A2", "C1"}) {
            QXProperty display{{"Name", name}};
            // A second character means a child: "A1" goes below "A", while "A" has the terminator
            // there and goes below the root. Parents must precede their children in the list,
            // because Node looks them up. The result is R(A(A1 A2) B C(C1)).
            Tree->AddChildNode(name[1] != 0 ? Node(std::string(1, name[0])) : Tree->RootNode, display, {{"ID", name}});
        }
    }

    TQXTreeNode* Node(const std::string& name) const
    {
        const std::vector<TQXTreeNode*> nodes = SubtreeOf(Tree->RootNode);
        // The first match wins, so after a copy has doubled a name the earlier node in the
        // subtree's order is returned. BoxOf and RowOf dereference the result and need a name that
        // exists.
        const auto found = std::ranges::find(nodes, QXString(name), &TQXTreeNode::Name);
        return found != nodes.end() ? *found : nullptr;
    }

    std::string Names(const std::function<bool(TQXTreeNode*)>& wanted) const
    {
        QXStringVector names;
        for (TQXTreeNode* node : SubtreeOf(Tree->RootNode)) {
            if (wanted(node)) {
                names.push_back(node->Name);
            }
        }
        return names.Join(" ");
    }

    std::string Shape() const { return Outline(*Tree->RootNode); }
    std::string Checked() const
    {
        return Names([this](TQXTreeNode* node) { return Tree->isChecked(node); });
    }
    std::string Open() const
    {
        return Names([](TQXTreeNode* node) { return node->TreeNode->Expanded(); });
    }
    std::string Red() const
    {
        return Names([](TQXTreeNode* node) { return node->Data["FontColor"] == "255"; });
    }

    void Show()
    {
        Tree->ExpandAll(true);
        user::Open(*Form);
    }

    QPoint BoxOf(const std::string& name) const { return Tree->CheckBoxRect(*Node(name)->TreeNode).center(); }
    QRect RowOf(const std::string& name) const { return Tree->DisplayRect(*Node(name)->TreeNode); }

    std::unique_ptr<TForm> Form = CreateForm<TForm>(nullptr);
    TQXTreeView* Tree = Form->Add<TQXTreeView>("Tree", Form.get(), {0, 0, 280, 260});
};

TEST_F(TreeViewTest, TakesCaptionImageAndColourFromTheDisplayRecord)
{
    QXProperty root{{"Name", "Bank"}, {"Descript", "Main"}};
    Tree->CreateRoot(root, {});
    EXPECT_EQ(root, (QXProperty{{"Name", "Bank"}, {"Descript", "Main"}, {"Key", ""}, {"ImageIndex", ""}}));
    EXPECT_EQ(Tree->RootNode->ImageIndex, -1);

    Tree->SetSubtreeColor(Tree->RootNode, "255");
    QXProperty child{{"Name", "A"}, {"ImageIndex", "0x0A"}};
    Tree->CreateRoot(child, {});
    // An empty chain addresses the root. The second CreateRoot left the first root in place, as
    // the shape shows, and the child's record has gained the root's colour.
    TQXTreeNode* node = Tree->AddChildNode(IndexChain{}, child, {});
    EXPECT_EQ(Shape(), "Bank[Main](A)");
    EXPECT_EQ(node->TreeNode->ImageIndex(), 10);
    EXPECT_EQ(child["FontColor"], "255");
    EXPECT_EQ(node->Data, child);

    Tree->SetImage(node, 0);
    EXPECT_EQ(node->Data["ImageIndex"], "-1");
    Tree->SetImages(Form->Add<TImageList>("Images"));
    Tree->Images()->Add(DrawGlyph(GlyphKind::Document));
    for (const auto& [given, taken] : {std::pair(0, 0), {1, -1}, {-2, -1}}) {
        Tree->SetImage(node, given);
        EXPECT_EQ(node->TreeNode->ImageIndex(), taken);
    }
}

TEST_F(TreeViewTest, PlacesAndAddressesNodes)
{
    Build();
    QXProperty after{{"Name", "X"}};
    QXProperty before{{"Name", "Y"}};
    Tree->AddNode(IndexChain{0}, after, {});
    Tree->InsertNode(IndexChain{0, 1}, before, {});
    EXPECT_EQ(Tree->AddNode(Tree->RootNode, after, {}), nullptr);
    EXPECT_EQ(Tree->InsertNode(IndexChain{}, after, {}), nullptr);
    EXPECT_EQ(Tree->AddChildNode(IndexChain{5}, after, {}), nullptr);
    EXPECT_EQ(Shape(), "R(A(A1 Y A2) X B C(C1))");

    EXPECT_THAT(Tree->CreateChildIndexChain(Node("C1")->TreeNode), ElementsAre(3, 0));
    EXPECT_EQ(Tree->AllocateTreeNode({0, 2}), Node("A2")->TreeNode);
    EXPECT_EQ(Tree->AllocateDataNode(IndexChain{-1}), nullptr);
    // The index follows the order of creation, not the position: R, A, B, C, A1, A2 and C1 took 0
    // to 6, so X has 7, though it comes sixth from the top.
    EXPECT_EQ(Tree->IndexOf(Node("X")), 7);
}

TEST_F(TreeViewTest, CopiesSubtreesButNotIntoThemselves)
{
    Build();
    EXPECT_EQ(Tree->AddChildSubtree(Node("B"), Node("C"), false), Node("B"));
    const TQXTreeNode* copy = Tree->InsertSubtree(Node("A2"), Node("B"), true);
    EXPECT_EQ(copy, Tree->AllocateDataNode(IndexChain{0, 1}));
    EXPECT_EQ(Shape(), "R(A(A1 B(C(C1)) A2) B(C(C1)) C(C1))");

    // The target comes first and the source second. A cannot go below its own child A1, nor can A
    // replace the root that holds it. A1 can replace A, though, and then stands last below R, not
    // at A's old place.
    EXPECT_EQ(Tree->AddChildSubtree(Node("A1"), Node("A"), false), nullptr);
    EXPECT_EQ(Tree->CopySubtree(Tree->RootNode, Node("A")), nullptr);
    EXPECT_EQ(Tree->CopySubtree(Node("A"), Node("A1"))->Content.GetValue("ID"), "A1");
    EXPECT_EQ(Shape(), "R(B(C(C1)) C(C1) A1)");
}

TEST_F(TreeViewTest, ReportsTheSelectionOnlyWhenADeletionIsComplete)
{
    Build();
    Show();
    std::vector<std::string> seen;
    // Shape runs Outline's checks inside the callback, so a report sent halfway through a deletion
    // would fail there.
    Tree->OnChange = [&](TTreeNode*) { seen.push_back(Tree->RootNode != nullptr ? Shape() : ""); };
    user::Click(*Tree, RowOf("A1").center());
    EXPECT_EQ(Tree->Selected(), Node("A1")->TreeNode);

    Tree->DeleteSubtree(IndexChain{9}, false);
    Tree->DeleteSubtree(IndexChain{0}, true);
    Tree->SetSelected(Node("B"));
    Tree->DeleteSubtree(Node("B"), false);
    Tree->SetSelected(Tree->RootNode);
    Tree->Clear();
    // The entries stem from the click, the removal of A's children, the selection of B, its
    // deletion, the selection of the root and Clear. The chain {9} leads nowhere and reports
    // nothing.
    EXPECT_THAT(seen,
                ElementsAre("R(A(A1 A2) B C(C1))", "R(A B C(C1))", "R(A B C(C1))", "R(A C(C1))", "R(A C(C1))", ""));
    EXPECT_EQ(Tree->GetFirstNode(), nullptr);

    Build();
    EXPECT_EQ(Tree->IndexOf(Tree->RootNode), 0);
}

TEST_F(TreeViewTest, CountingSearchesColourAndOpen)
{
    Build();
    EXPECT_EQ(Tree->FindInChildren("Name", "", nullptr, true, "255", false), -1);
    EXPECT_EQ(Tree->FindInChildren("Name", "B", Node("B"), true, "", true), 1);
    EXPECT_EQ(Tree->FindInSubTree("Name", "C1", Tree->RootNode, true, "255", true), 1);
    EXPECT_EQ(Open(), "C");
    // A node with children is not counted itself, so A yields 2 for A1 and A2; the leaf B above
    // yielded 1 for itself.
    EXPECT_EQ(Tree->FindInChildren("Name", "A", Node("A"), false, "255", false), 2);
    EXPECT_EQ(Red(), "A1 A2 C1");
    EXPECT_EQ(Tree->FindInSubTree("Name", "1", Tree->RootNode, false, "", false), 2);
    EXPECT_EQ(Red(), "A2");
    EXPECT_EQ(Open(), "R A C");
}

TEST_F(TreeViewTest, FindsTheFirstAndTheNextWithoutOpening)
{
    Build();
    EXPECT_EQ(Tree->FindFirstInChildren("Name", "1", Tree->RootNode, true, "255", false), nullptr);
    EXPECT_EQ(Tree->FindFirstInSubTree("Name", "A", Node("A"), true, "", false), Node("A"));
    EXPECT_EQ(Tree->FindFirstInSubTree("Name", "A", Node("A"), false, "255", false), Node("A1"));
    // Given the tree item, the search starts with that item and finds A1 again; given the node, it
    // starts behind it, passes A2 and finds C1.
    EXPECT_EQ(Tree->FindNext("Name", "1", Node("A1")->TreeNode, "255", false), Node("A1"));
    EXPECT_EQ(Tree->FindNext("Name", "1", Node("A1"), "255", false), Node("C1"));
    EXPECT_EQ(Tree->FindNext("Name", "", Node("C1"), "255", false), nullptr);
    EXPECT_EQ(Red(), "A1 C1");
    EXPECT_EQ(Open(), "");
}

TEST_F(TreeViewTest, DrawsACaptionInItsNodesColour)
{
    Build();
    Show();
    Tree->SetSubtreeColor(Node("C"), "255");
    const auto looksRed = [this](const std::string& name) {
        const QImage row = user::MouseTarget(*Tree)->grab(RowOf(name)).toImage();
        const std::span pixels(reinterpret_cast<const QRgb*>(row.bits()), row.sizeInBytes() / sizeof(QRgb));
        // The limit on green admits blended letter edges but not a white background, whose red is
        // 255 as well.
        return std::ranges::any_of(pixels, [](QRgb pixel) { return qRed(pixel) == 255 && qGreen(pixel) < 120; });
    };
    EXPECT_TRUE(looksRed("C1"));
    EXPECT_FALSE(looksRed("A1"));
}

TEST_F(TreeViewTest, AClickOnABoxPassesDownAndTheSpaceBarDoesNot)
{
    Build(true);
    Show();
    user::Click(*Tree, BoxOf("A"));
    EXPECT_EQ(Checked(), "A A1 A2");
    // The right end of the row lies off the box, so the click selects C for the space bar without
    // changing its mark.
    user::Click(*Tree, RowOf("C").topRight());
    user::Press(Qt::Key_Space);
    user::Click(*Tree, RowOf("C").topRight());
    user::Click(*Tree, BoxOf("A2"));
    EXPECT_EQ(Checked(), "A A1 C");

    QXPropertyVector contents{{{"ID", "old"}}};
    Tree->GetCheckedNodesContent(contents, false);
    EXPECT_EQ(contents.ToString("", " ", false), "R A2 B C1 ");
    Tree->SetNodesChecked("ID", {}, true);
    // The empty list before changed nothing. This call clears A1 and marks the rest of A's
    // subtree, which brings A2 back; C lies outside and keeps its mark.
    Tree->SetNodesChecked(Node("A"), "ID", {"A1"}, false);
    EXPECT_EQ(Checked(), "A A2 C");
}

TEST_F(TreeViewTest, ForgetsTheItemUnderThePointerWhenItIsDeleted)
{
    Build(true);
    Show();
    // The handler runs during the click, so the item under the pointer is gone before the mouse
    // handling ends.
    Tree->OnChange = [this](TTreeNode*) { Tree->DeleteSubtree(Node("A"), false); };
    user::Click(*Tree, RowOf("A1").topRight());
    EXPECT_EQ(Shape(), "R(B C(C1))");
}

TEST_F(TreeViewTest, WithoutBoxesEveryItemCountsAsChecked)
{
    Build();
    Tree->SetNodesChecked("ID", {"A"}, true);
    std::vector<QXString> values{"old"};
    Tree->getCheckedValue("Name", values);
    EXPECT_THAT(values, ElementsAre("R", "A", "A1", "A2", "B", "C", "C1"));
    EXPECT_EQ(Checked(), "");
    QXPropertyVector contents;
    Tree->GetCheckedNodesContent(contents, true);
    Tree->GetNodesContent(Node("C"), contents);
    EXPECT_EQ(contents, (QXPropertyVector{{{"ID", "C"}}, {{"ID", "C1"}}}));
    EXPECT_THROW(Tree->GetNodeChecked(nullptr), TException);
    EXPECT_THROW(Tree->SetChildChecked(nullptr, true), TException);
}

TEST_F(TreeViewTest, WithoutBoxesMarksAreKeptButNoBoxAppears)
{
    Build();
    Show();
    Tree->SetNodeChecked(Node("A")->TreeNode, false);
    Tree->SetChildChecked(Node("C")->TreeNode, false);
    // The call on C reached C1 as well, so C1 is marked again on its own; A was cleared without
    // its children. That leaves A and C out of the values.
    Tree->SetChildChecked(Node("C1")->TreeNode, true);

    for (const char* name : {"A", "C", "C1", "B"}) {
        EXPECT_TRUE(Tree->CheckBoxRect(*Node(name)->TreeNode).isEmpty()) << name;
    }
    std::vector<QXString> values;
    Tree->getCheckedValue("Name", values);
    EXPECT_THAT(values, ElementsAre("R", "A1", "A2", "B", "C1"));
    Tree->Select(Node("C")->TreeNode);
    user::Press(Qt::Key_Space);
    EXPECT_FALSE(Tree->GetNodeChecked(Node("C")->TreeNode));
}

TEST_F(TreeViewTest, EditingACaptionRenamesTheNodeAndPressesNoButton)
{
    Build();
    auto* ok = Form->Add<TBitBtn>("Ok", Form.get(), {0, 270, 0, 0});
    ok->Default = true;
    ok->OnClick = [] { ADD_FAILURE() << "Enter reached the default button"; };
    Show();
    // The record changes here without a new caption, so "[d]" appears only once ResetNodeName
    // builds the text again from Name and Descript.
    Node("B")->Data["Descript"] = "d";
    user::Click(*Tree, RowOf("B").center());
    Tree->SetReadOnly(false);
    user::Press(Qt::Key_F2);
    user::Type("New");
    user::Press(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(Shape(), "R(A(A1 A2) New C(C1))");
    Tree->ResetNodeName(Node("New"));
    EXPECT_EQ(Shape(), "R(A(A1 A2) New[d] C(C1))");
}

} // namespace
} // namespace qx
