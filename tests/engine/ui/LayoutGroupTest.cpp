/*
 * Builds layout groups on real nodes and compares the resulting rectangles with values worked out
 * by hand. The earlier tests configure a group, add children with or without layout elements and
 * force a rebuild; later ones change something and let a frame or a layout pass pick it up. The
 * last two move a rectangle by hand first, so that they can tell which groups were laid out again.
 * World y grows upwards, so the first row of a column has the largest y.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

using testing_support::UiTestScene;

// A group of 300 x 200 at the canvas's lower-left corner, so world rects read as group rects.
struct GroupFixture {
    UiTestScene ui;
    Node& group;
    std::vector<Node*> children;

    GroupFixture() : group(ui.Add(ui.Root(), "Group", {300, 200})) {
        // The second argument moves the pivot to the corner as well, so the group's lower left
        // corner lands on the canvas's and later size changes leave it there.
        UiTestScene::Rect(group).SetPreset(RectTransform::Preset::BottomLeft, true);
    }
    // A negative value means not set. With all three negative the child gets no layout element,
    // and a group that doesn't control sizes uses the size given here.
    Node& AddChild(Vector2 size, float preferredWidth = -1, float preferredHeight = -1,
                   float flexibleWidth = -1) {
        Node& child = ui.Add(group, "Child", size);
        if (preferredWidth >= 0 || preferredHeight >= 0 || flexibleWidth >= 0) {
            LayoutElement& element = child.AddComponent<LayoutElement>();
            element.SetPreferredWidth(preferredWidth);
            element.SetPreferredHeight(preferredHeight);
            element.SetFlexibleWidth(flexibleWidth);
        }
        children.push_back(&child);
        return child;
    }
    void Rebuild() { LayoutRebuilder::ForceRebuildLayoutImmediate(UiTestScene::Rect(group)); }
    // The index counts children in the order they were added, including inactive and ignored ones.
    Rect RectOf(int index) { return UiTestScene::Rect(*children[index]).WorldRect(); }
};

// Compares the first children only, as many as there are expected rectangles, so a test can leave
// out trailing children that the group skips.
void ExpectRects(GroupFixture& f, const std::vector<Rect>& expected, const char* name) {
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Rect actual = f.RectOf(static_cast<int>(i));
        EXPECT_FLOAT_EQ(actual.x, expected[i].x) << name << " #" << i;
        EXPECT_FLOAT_EQ(actual.y, expected[i].y) << name << " #" << i;
        EXPECT_FLOAT_EQ(actual.width, expected[i].width) << name << " #" << i;
        EXPECT_FLOAT_EQ(actual.height, expected[i].height) << name << " #" << i;
    }
}

TEST(LayoutGroupTest, HorizontalAndVerticalGroupsMatchHandComputedRects) {
    struct Case {
        const char* name;
        std::function<void(GroupFixture&)> build;
        std::vector<Rect> expected;
    };
    const Case cases[] = {
        {"row of preferred widths, middle centre, heights controlled",
         [](GroupFixture& f) {
             auto& g = f.group.AddComponent<HorizontalLayoutGroup>();
             // The first two values are the horizontal padding, the last two the vertical. The row
             // needs 50 + 5 + 60 = 115 of the inner 280, so it starts at 10 + 165 / 2 = 92.5; both
             // heights are centred on y = 100.
             g.SetPadding({10, 10, 20, 20});
             g.SetSpacing(5);
             g.SetChildAlignment(Alignment::MiddleCenter);
             g.SetChildForceExpandWidth(false);
             g.SetChildForceExpandHeight(false);
             f.AddChild({0, 0}, 50, 40);
             f.AddChild({0, 0}, 60, 80);
         },
         {{92.5f, 80, 50, 40}, {147.5f, 60, 60, 80}}},
        {"row expanded to the width, full height",
         [](GroupFixture& f) {
             // Control and force expand keep their defaults, which are on. Of 300 - 20 - 20 = 260
             // the preferred widths take 120, and each child gets half of the remaining 140: 120
             // and 140.
             auto& g = f.group.AddComponent<HorizontalLayoutGroup>();
             g.SetPadding({10, 10, 10, 10});
             g.SetSpacing(20);
             f.AddChild({0, 0}, 50, 40);
             f.AddChild({0, 0}, 70, 40);
         },
         {{10, 10, 120, 180}, {150, 10, 140, 180}}},
        {"row of own sizes aligned lower right",
         [](GroupFixture& f) {
             auto& g = f.group.AddComponent<HorizontalLayoutGroup>();
             // Without control the children keep the sizes they were created with. The row is 40 +
             // 10 + 60 = 110 wide, so it starts at 300 - 110 = 190, and both children stand on the
             // bottom edge.
             g.SetChildControlWidth(false);
             g.SetChildControlHeight(false);
             g.SetChildForceExpandWidth(false);
             g.SetChildForceExpandHeight(false);
             g.SetChildAlignment(Alignment::LowerRight);
             g.SetSpacing(10);
             f.AddChild({40, 30});
             f.AddChild({60, 50});
         },
         {{190, 0, 40, 30}, {240, 0, 60, 50}}},
        {"column with a flexible row taking the rest",
         [](GroupFixture& f) {
             auto& g = f.group.AddComponent<VerticalLayoutGroup>();
             g.SetPadding({0, 0, 10, 10});
             g.SetSpacing(10);
             g.SetChildForceExpandHeight(false);
             f.AddChild({0, 0}, -1, 40);
             Node& middle = f.AddChild({0, 0}, -1, 20);
             // Padding, spacing and preferred heights take 20 + 20 + 100 = 140 of 200. This is the
             // one flexible row, so it gets the remaining 60 and becomes 80 high.
             middle.GetComponent<LayoutElement>()->SetFlexibleHeight(1);
             f.AddChild({0, 0}, -1, 40);
         },
         {{0, 150, 300, 40}, {0, 60, 300, 80}, {0, 10, 300, 40}}},
        {"column in reverse, upper centre, own widths",
         [](GroupFixture& f) {
             auto& g = f.group.AddComponent<VerticalLayoutGroup>();
             g.SetChildControlWidth(false);
             g.SetChildForceExpandHeight(false);
             g.SetChildAlignment(Alignment::UpperCenter);
             // The child added last goes on top: 200 - 50 = 150 for the second, then 150 - 30 =
             // 120 for the first. Their own widths are centred, at (300 - 100) / 2 and (300 - 200)
             // / 2.
             g.SetReverseArrangement(true);
             f.AddChild({100, 0}, -1, 30);
             f.AddChild({200, 0}, -1, 50);
         },
         {{100, 120, 100, 30}, {50, 150, 200, 50}}},
    };
    for (const Case& c : cases) {
        // A new scene for each case keeps one group's components and children out of the next.
        GroupFixture f;
        c.build(f);
        f.Rebuild();
        ExpectRects(f, c.expected, c.name);
    }
}

TEST(LayoutGroupTest, GridPlacesCellsAndSkipsInactiveAndIgnoredChildren) {
    GroupFixture f;
    auto& grid = f.group.AddComponent<GridLayoutGroup>();
    grid.SetCellSize({80, 50});
    grid.SetSpacing({10, 10});
    grid.SetPadding({10, 10, 10, 10});
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(3);
    for (int i = 0; i < 4; ++i) f.AddChild({0, 0});
    Node& hidden = f.AddChild({30, 30});
    hidden.SetActive(false);
    Node& ignored = f.AddChild({30, 30});
    ignored.AddComponent<LayoutElement>().SetIgnoreLayout(true);
    f.Rebuild();
    // The top row stands at 200 - 10 - 50 = 140. The fourth cell wraps to the second row, 50 + 10
    // lower, at 80.
    ExpectRects(f, {{10, 140, 80, 50}, {100, 140, 80, 50}, {190, 140, 80, 50}, {10, 80, 80, 50}},
                "three columns");
    // Padding, then cells, then the gaps between them: three columns have two gaps and two rows
    // have one.
    EXPECT_FLOAT_EQ(grid.PreferredWidth(), 20 + 3 * 80 + 2 * 10);
    EXPECT_FLOAT_EQ(grid.PreferredHeight(), 20 + 2 * 50 + 10);
    EXPECT_FLOAT_EQ(f.RectOf(5).width, 30) << "an ignored child keeps its own size";
}

TEST(LayoutGroupTest, ContentSizeFitterGrowsAListToItsRows) {
    GroupFixture f;
    auto& column = f.group.AddComponent<VerticalLayoutGroup>();
    column.SetPadding({5, 5, 5, 5});
    column.SetSpacing(4);
    column.SetChildForceExpandHeight(false);
    auto& fitter = f.group.AddComponent<ContentSizeFitter>();
    // The two axes use different modes on purpose: height follows the preferred sizes and width
    // the minimum ones.
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetHorizontalFit(ContentSizeFitter::FitMode::MinSize);
    for (int i = 0; i < 5; ++i) {
        Node& row = f.AddChild({0, 0}, 120, 30);
        // A minimum below the preferred 120 makes the modes distinguishable: the width comes out
        // as 90 + 10 = 100, where the preferred size would give 130.
        row.GetComponent<LayoutElement>()->SetMinWidth(90);
    }
    f.Rebuild();
    const Vector2 size = UiTestScene::Rect(f.group).Size();
    EXPECT_FLOAT_EQ(size.y, 10 + 5 * 30 + 4 * 4);
    EXPECT_FLOAT_EQ(size.x, 100) << "min width of the widest row plus padding";
    EXPECT_FLOAT_EQ(f.RectOf(0).y, size.y - 5 - 30) << "first row at the top";
}

TEST(LayoutGroupTest, SwappingHorizontalForVerticalAtRunTimeRelaysTheChildren) {
    GroupFixture f;
    auto* row = &f.group.AddComponent<HorizontalLayoutGroup>();
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    f.AddChild({0, 0}, 100, 40);
    f.AddChild({0, 0}, 100, 40);
    f.Rebuild();
    ExpectRects(f, {{0, 160, 100, 40}, {100, 160, 100, 40}}, "as a row");

    // The old group is destroyed before the new one is added, so the node never has two live
    // groups placing the same children.
    row->Destroy();
    auto& column = f.group.AddComponent<VerticalLayoutGroup>();
    // The children were created with size zero. Without control the column keeps the 100 x 40 that
    // the row gave them, and the second one goes to 200 - 40 - 8 - 40 = 112.
    column.SetChildControlWidth(false);
    column.SetChildControlHeight(false);
    column.SetChildForceExpandHeight(false);
    column.SetSpacing(8);
    f.ui.Frame();
    ExpectRects(f, {{0, 160, 100, 40}, {0, 112, 100, 40}}, "as a column after the frame's rebuild");
}

TEST(LayoutGroupTest, AGroupStretchedWithTheScreenRelaysItsChildrenOnResize) {
    UiTestScene ui;
    Node& window = ui.Add(ui.Root(), "Window");
    UiTestScene::Rect(window).SetPreset(RectTransform::Preset::StretchAll);
    auto& column = window.AddComponent<VerticalLayoutGroup>();
    column.SetPadding({10, 10, 10, 10});
    column.SetChildForceExpandHeight(false);
    // The row has a layout element but no group of its own, so the window's column sizes the row
    // while nothing on the row places the list inside it.
    Node& row = ui.Add(window, "Row");
    row.AddComponent<LayoutElement>().SetPreferredHeight(50);
    Node& list = ui.Add(row, "List");  // a layout root of its own inside the window's
    UiTestScene::Rect(list).SetPreset(RectTransform::Preset::StretchAll);
    list.AddComponent<HorizontalLayoutGroup>();
    // The cell has no size and no layout element, so its width comes wholly from the list's force
    // expand.
    Node& cell = ui.Add(list, "Cell");
    ui.LayOut();
    // The canvas is 540 wide, less 10 of padding on each side.
    EXPECT_FLOAT_EQ(UiTestScene::Rect(row).Size().x, 520);
    EXPECT_FLOAT_EQ(UiTestScene::Rect(cell).Size().x, 520);

    // The widths are read straight after the resize, so the resize itself has to lay out both the
    // window's column and the list nested in its row.
    ui.Resize({720, 960});
    EXPECT_FLOAT_EQ(UiTestScene::Rect(row).Size().x, 700) << "the window's row follows the screen";
    EXPECT_FLOAT_EQ(UiTestScene::Rect(cell).Size().x, 700) << "and so does the nested group";
    ui.LayOut();
    ui.LayOut();
    EXPECT_FLOAT_EQ(UiTestScene::Rect(cell).Size().x, 700) << "and then nothing moves any more";
}

TEST(LayoutGroupTest, ChangesAreRebuiltOnceAtTheEndOfTheFrame) {
    GroupFixture f;
    auto& column = f.group.AddComponent<VerticalLayoutGroup>();
    column.SetChildForceExpandHeight(false);
    Node& first = f.AddChild({0, 0}, -1, 40);
    f.AddChild({0, 0}, -1, 40);
    f.Rebuild();
    // The setter only marks the layout as out of date. The second row stays at 200 - 40 - 40 = 120
    // until the frame ends, and then drops to 200 - 70 - 40 = 90.
    first.GetComponent<LayoutElement>()->SetPreferredHeight(70);
    EXPECT_FLOAT_EQ(f.RectOf(1).y, 120) << "nothing moves before the rebuild";
    f.ui.Frame();
    EXPECT_FLOAT_EQ(f.RectOf(0).height, 70);
    EXPECT_FLOAT_EQ(f.RectOf(1).y, 90);

    // Deactivating a child asks for layout too: the second row moves up to the first place, at 200
    // - 40 = 160.
    first.SetActive(false);
    f.ui.Frame();
    EXPECT_FLOAT_EQ(f.RectOf(1).y, 160);
}

// A window sized to its two rows (a column with a fitter), each row a line of two cells sized
// by layout elements. A rectangle moved by hand (moving does not ask for layout) shows whether
// a rebuild placed it again: only what a changed size reaches may be laid out anew.
struct TwoRowWindow {
    UiTestScene ui;
    Node& window;
    Node& rowA;
    Node& rowB;
    LayoutElement* cells[2][2] = {};

    TwoRowWindow()
        : window(ui.Add(ui.Root(), "Window")),
          rowA(ui.Add(window, "RowA")),
          rowB(ui.Add(window, "RowB")) {
        // With the pivot at the lower left corner the window grows to the right and upwards, so
        // its left edge stays put and positions taken before and after a growth can be compared.
        UiTestScene::Rect(window).SetPreset(RectTransform::Preset::BottomLeft, true);
        auto& column = window.AddComponent<VerticalLayoutGroup>();
        column.SetChildForceExpandWidth(false);
        column.SetChildForceExpandHeight(false);
        auto& fitter = window.AddComponent<ContentSizeFitter>();
        fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
        fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        // Row A is 100 + 50 = 150 wide and row B 80 + 60 = 140, so row A alone decides the
        // window's width. Each row is 40 high and the window 80.
        const float widths[2][2] = {{100, 50}, {80, 60}};
        Node* rows[2] = {&rowA, &rowB};
        for (int r = 0; r < 2; ++r) {
            auto& line = rows[r]->AddComponent<HorizontalLayoutGroup>();
            line.SetChildForceExpandWidth(false);
            line.SetChildForceExpandHeight(false);
            for (int c = 0; c < 2; ++c) {
                cells[r][c] = &ui.Add(*rows[r], "Cell").AddComponent<LayoutElement>();
                cells[r][c]->SetPreferredWidth(widths[r][c]);
                cells[r][c]->SetPreferredHeight(40);
            }
        }
        // This settles the layout, so a later pass reacts to the changes a test makes and not to
        // the construction.
        ui.LayOut();
    }
    static Rect WorldOf(Node& node) { return UiTestScene::Rect(node).WorldRect(); }
    Rect Cell(int row, int column) { return WorldOf(cells[row][column]->GetNode()); }
    static void MoveByHand(Node& node, int axis, float by) {
        RectTransform& rect = UiTestScene::Rect(node);
        // One axis is set at a time, 0 for x and 1 for y, and the other coordinate is left as it
        // is.
        rect.SetAnchoredPosition(
            axis, (axis == 0 ? rect.AnchoredPosition().x : rect.AnchoredPosition().y) + by);
    }
};

TEST(LayoutGroupTest, AChangedSizeRelaysTheGroupsItReachesAndLeavesTheSiblingsAlone) {
    TwoRowWindow f;
    ASSERT_FLOAT_EQ(UiTestScene::Rect(f.window).Size().x, 150) << "as wide as the wider row";
    const float leftOfRowB = TwoRowWindow::WorldOf(f.rowB).x;
    // The shift by 7 is a marker: it survives for as long as row B doesn't place its cells again.
    TwoRowWindow::MoveByHand(f.cells[1][0]->GetNode(), 0, 7);

    // Row A becomes 200 + 50 = 250 wide. The window has to place its rows again, but row B keeps
    // its 140, so the pass has no reason to go down into it.
    f.cells[0][0]->SetPreferredWidth(200);
    f.ui.LayOut();
    EXPECT_FLOAT_EQ(f.Cell(0, 0).width, 200) << "the changed cell";
    EXPECT_FLOAT_EQ(f.Cell(0, 1).x, f.Cell(0, 0).x + 200) << "its row placed its neighbour again";
    EXPECT_FLOAT_EQ(TwoRowWindow::WorldOf(f.rowA).width, 250) << "the row grew";
    EXPECT_FLOAT_EQ(UiTestScene::Rect(f.window).Size().x, 250) << "and the window with it";
    EXPECT_FLOAT_EQ(f.Cell(1, 0).x, leftOfRowB + 7) << "the other row, whose size stayed, "
                                                       "was not laid out again";

    LayoutRebuilder::ForceRebuildLayoutImmediate(UiTestScene::Rect(f.window));
    EXPECT_FLOAT_EQ(f.Cell(1, 0).x, leftOfRowB) << "a full rebuild puts it back";

    // Rebuilding just row A leaves the window out of date. The layout pass must still reach it,
    // for a width of 120 + 50 = 170.
    f.cells[0][0]->SetPreferredWidth(120);
    LayoutRebuilder::ForceRebuildLayoutImmediate(UiTestScene::Rect(f.rowA));
    EXPECT_FLOAT_EQ(f.Cell(0, 1).x, f.Cell(0, 0).x + 120) << "the row laid out at once";
    f.ui.LayOut();
    EXPECT_FLOAT_EQ(UiTestScene::Rect(f.window).Size().x, 170)
        << "and the window it sits in still follows at the end of the frame";
}

TEST(LayoutGroupTest, AChangedSizeThatKeepsItsGroupsSizeStopsAtThatGroup) {
    TwoRowWindow f;
    const float heightOfWindow = UiTestScene::Rect(f.window).Size().y;
    const float topOfRowB = TwoRowWindow::WorldOf(f.rowB).YMax();
    // Row B is pushed 5 down from its place under row A; the gap stays until the window places its
    // rows again.
    TwoRowWindow::MoveByHand(f.rowB, 1, -5);

    f.cells[0][1]->SetPreferredHeight(30);  // its neighbour keeps the row 40 high
    f.ui.LayOut();
    EXPECT_FLOAT_EQ(f.Cell(0, 1).height, 30) << "the row placed the changed cell again";
    EXPECT_FLOAT_EQ(TwoRowWindow::WorldOf(f.rowA).height, 40);
    EXPECT_FLOAT_EQ(UiTestScene::Rect(f.window).Size().y, heightOfWindow);
    EXPECT_FLOAT_EQ(TwoRowWindow::WorldOf(f.rowB).YMax(), topOfRowB - 5)
        << "the window, whose row kept its size, did not place its rows again";

    // Row A is now 60 high and the window 60 + 40 = 100. Placing both rows closes the gap, with
    // row B's top at row A's bottom edge, y = 40.
    f.cells[0][1]->SetPreferredHeight(60);  // now the row grows, and the window places both
    f.ui.LayOut();
    EXPECT_FLOAT_EQ(TwoRowWindow::WorldOf(f.rowA).height, 60);
    EXPECT_FLOAT_EQ(UiTestScene::Rect(f.window).Size().y, heightOfWindow + 20);
    EXPECT_FLOAT_EQ(TwoRowWindow::WorldOf(f.rowB).YMax(), TwoRowWindow::WorldOf(f.rowA).y)
        << "the rows are stacked again";
}

}  // namespace
}  // namespace engine
