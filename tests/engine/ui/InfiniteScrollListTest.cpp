/*
 * Drives a horizontally scrolling list of 1000 items and checks which indexes it holds, where they
 * stand and how often each was filled. The fixture wires a scroll rect, a mask and the list onto
 * one view, and its fill callback records each call in two maps. The tests then scroll by velocity
 * or by centring an item, and compare the list's visible items with those records.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/InfiniteScrollList.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {

using testing_support::UiTestScene;

// A 300 wide strip (screen x 120..420) of 1000 items 100 wide, each an image.
struct StripFixture {
    UiTestScene ui;
    Template itemTemplate{"Item", nlohmann::json::parse(R"({"root": {"name": "Item",
        "components": [{"type": "RectTransform", "sizeDelta": [100, 0]}, {"type": "Image"}]}})")};
    // These references are initialised in declaration order: the view comes from the scene above,
    // and the two components are added to the view.
    Node& view;
    ScrollRect& scroll;
    InfiniteScrollList& list;
    std::map<int, int> fills;           // index to how often it was filled
    std::map<Node*, int> shownIndexOf;  // what each object shows now

    StripFixture()
        : view(ui.Add(ui.Root(), "View", {300, 120})),
          scroll(view.AddComponent<ScrollRect>()),
          list(view.AddComponent<InfiniteScrollList>()) {
        view.AddComponent<RectMask>();
        scroll.SetContent(&UiTestScene::Rect(ui.Add(view, "Content")));
        scroll.SetHorizontal(true);
        scroll.SetVertical(false);
        scroll.SetMovement(ScrollRect::MovementType::Clamped);
        list.SetScrollRect(&scroll);
        list.SetItemTemplate(&itemTemplate);
        // The view is laid out before Setup, because the first items are chosen from its 300 width
        // and the tests read them without running a frame first.
        ui.LayOut();
        // The callback captures this, so the fixture has to stay at one address for as long as the
        // list may fill items.
        list.Setup(1000, 0, [this](int index, Node& item) {
            ++fills[index];
            // A reused object overwrites its old entry, so the map holds the last index each
            // object was filled for.
            shownIndexOf[&item] = index;
        });
    }
    // Returns the indexes in the list's own order, and on the way checks that each object is
    // active and was last filled for the index it now claims.
    std::vector<int> Visible() {
        std::vector<int> indexes;
        for (const InfiniteScrollList::Item& item : list.VisibleItems()) {
            indexes.push_back(item.index);
            EXPECT_EQ(shownIndexOf[item.node], item.index) << "the object was filled for it";
            EXPECT_TRUE(item.node->ActiveSelf());
        }
        return indexes;
    }
    float CentreOf(int index) {
        for (const InfiniteScrollList::Item& item : list.VisibleItems())
            if (item.index == index) return UiTestScene::Rect(*item.node).WorldRect().Center().x;
        // A fatal assertion can't be used in a function that returns a value, so this records the
        // failure and returns a dummy centre.
        ADD_FAILURE() << "item " << index << " is not in sight";
        return 0;
    }
};

TEST(InfiniteScrollListTest, KeepsOnlyTheItemsInSightAndFillsEachAsItComesIn) {
    StripFixture f;
    EXPECT_FLOAT_EQ(f.list.ItemWidth(), 100) << "the template's own width";
    EXPECT_EQ(f.Visible(), (std::vector<int>{0, 1, 2, 3})) << "three in sight and one margin";
    EXPECT_FLOAT_EQ(f.CentreOf(1), 120 + 150);

    // A negative x velocity moves the content left, which brings higher indexes into view.
    f.scroll.SetVelocity({-6000, 0});
    std::size_t mostObjects = 0;
    for (int frame = 0; frame < 120; ++frame) {
        f.ui.Frame();
        // The peak is sampled each frame, since a count taken after the glide would miss objects
        // that existed only during it.
        mostObjects = std::max(mostObjects, f.list.ObjectCount());
    }
    const std::vector<int> visible = f.Visible();
    ASSERT_FALSE(visible.empty());
    // Being this far from index 0 also means that there is an item to the left to serve as the
    // margin.
    EXPECT_GT(visible.front(), 20) << "the strip glided far to the left";
    // Three or four items in sight (as the strip stands), and one margin each side.
    EXPECT_GE(visible.size(), 5u);
    EXPECT_LE(visible.size(), 6u);
    for (std::size_t i = 1; i < visible.size(); ++i) EXPECT_EQ(visible[i], visible[i - 1] + 1);
    EXPECT_LE(mostObjects, 7u) << "objects are reused, not made per item";
    for (int index : visible) EXPECT_GE(f.fills[index], 1) << index;
}

TEST(InfiniteScrollListTest, CentresAnItemAndRefillsAnIndexOnlyWhenItComesBack) {
    StripFixture f;
    f.list.CenterOn(500);
    EXPECT_FLOAT_EQ(f.CentreOf(500), 270) << "the middle of the viewport";
    const int fillsOf500 = f.fills[500];
    f.list.Refresh();
    EXPECT_EQ(f.fills[500], fillsOf500) << "an item kept in sight is not filled again";
    // Around item 10 the list holds 8 to 12, so item 500 loses its object and has to be filled
    // anew on return.
    f.list.CenterOn(10);
    f.list.CenterOn(500);
    EXPECT_EQ(f.fills[500], fillsOf500 + 1) << "back in sight, it is filled again";
    // The last item can't reach the middle with clamped movement, so the list stops at its end.
    f.list.CenterOn(999);
    EXPECT_EQ(f.Visible().back(), 999) << "nothing past the last item";
}

}  // namespace
}  // namespace engine
