/*
 * Plays pointer input and stepped frames against an era's field and checks what creatures, eggs
 * and the field itself do. The fixture supplies the app, the level and the current era, along with
 * helpers that place units and drag between points. Objects are placed in relative screen
 * coordinates, where y grows upwards, and are converted to pixels for input or to world units for
 * comparison. Injected input is followed by a frame step before its effect is checked. Events such
 * as merges, swipes, clicks and landings are collected through subscriptions that live as long as
 * the test needs them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/level/EggView.h"
#include "game/level/EraViewInput.h"
#include "game/level/UnitViewInput.h"
#include "support/LevelFieldFixture.h"

namespace {

using game::RelativeScreenPosition;

class EraViewTest : public testing_support::LevelFieldFixture {
protected:
    // What the era's controller does on a release: the first equal creature within reach,
    // nearest first, is merged with the released one.
    void MergeOnRelease(game::UnitView& unit) {
        // The handler keeps a reference to the unit, so the unit has to stay alive for as long as
        // its release can be raised.
        releases.push_back(unit.PointerUp.Subscribe([this, &unit] {
            for (game::IUnitView* candidate : era->GetUnitsForCombine(unit)) {
                auto& other = static_cast<game::UnitView&>(*candidate);
                // The search returns creatures of any kind, so equality is decided here by
                // comparing sprites. An unequal creature is skipped rather than ending the search,
                // which lets an equal one farther away still be merged.
                if (other.GetSprite() != unit.GetSprite()) continue;
                era->StartCombineUnits(unit, other);
                // Leaving after the first match keeps one release from starting several merges.
                return;
            }
        }));
    }

    // MergeOnRelease returns before the pointer goes up, so its subscriptions are held here until
    // the test ends.
    std::vector<engine::Subscription> releases;
};

TEST_F(EraViewTest, DroppingACreatureMergesItWithTheNearestEqualOneOnly) {
    game::UnitView& dragged = Unit("Creature_Microbe", 0.2f, 0.5f);
    game::UnitView& unequalNearest = Unit("Creature_Shell", 0.62f, 0.5f);
    game::UnitView& equalNear = Unit("Creature_Microbe", 0.5f, 0.44f);
    game::UnitView& equalFar = Unit("Creature_Microbe", 0.78f, 0.5f);
    MergeOnRelease(dragged);
    std::vector<std::pair<game::IUnitView*, game::IUnitView*>> merged;
    engine::Subscription combined = era->UnitsCombined.Subscribe(
        [&](game::IUnitView& a, game::IUnitView& b) { merged.emplace_back(&a, &b); });

    // Dropped at x = 0.6, the creature has the Shell 0.02 away, the near Microbe 0.1 across and
    // 0.06 below, and the far Microbe 0.18 across. The nearest of all is thus the wrong kind, and
    // the two equal ones differ clearly in distance.
    Drag(Pixels({0.2f, 0.5f}), Pixels({0.6f, 0.5f}));
    app.StepFrames(60);

    ASSERT_EQ(merged.size(), 1u) << "one merge animation, reported once";
    EXPECT_EQ(merged[0].first, &dragged);
    EXPECT_EQ(merged[0].second, &equalNear)
        << "the nearer equal creature wins over the farther one";
    EXPECT_FALSE(unequalNearest.IsCombining());
    EXPECT_FALSE(equalFar.IsCombining());
    EXPECT_NEAR(dragged.Position().x, equalNear.Position().x, 0.06f) << "both met in the middle";
    EXPECT_FALSE(dragged.Input().Interactables()) << "merging creatures cannot be touched";
}

TEST_F(EraViewTest, DroppingOnAnUnequalCreatureMergesNothing) {
    game::UnitView& dragged = Unit("Creature_Microbe", 0.2f, 0.5f);
    game::UnitView& other = Unit("Creature_Shell", 0.6f, 0.5f);
    MergeOnRelease(dragged);
    int merges = 0;
    engine::Subscription combined =
        era->UnitsCombined.Subscribe([&](game::IUnitView&, game::IUnitView&) { ++merges; });
    // The drop ends 0.02 from the other creature, closer than the merge in the test above needed,
    // so it is the differing sprite and not the distance that prevents the merge.
    Drag(Pixels({0.2f, 0.5f}), Pixels({0.58f, 0.5f}));
    app.StepFrames(60);
    EXPECT_EQ(merges, 0);
    EXPECT_FALSE(other.IsCombining());
    // A release that merges nothing must leave the creature touchable, in contrast to the merging
    // one above.
    EXPECT_TRUE(dragged.Input().Interactables());
}

TEST_F(EraViewTest, MergeSearchListsNearestFirstWithinReachAndBreaksTiesByOrder) {
    game::UnitView& searching = Unit("Creature_Microbe", 0.5f, 0.5f);
    game::UnitView& right = Unit("Creature_Microbe", 0.6f, 0.5f);
    game::UnitView& left = Unit("Creature_Microbe", 0.4f, 0.5f);  // exactly as far as `right`
    game::UnitView& nearer = Unit("Creature_Shell", 0.5f, 0.53f);
    Unit("Creature_Microbe", 0.95f, 0.5f);  // out of reach
    app.StepFrames(1);
    const std::vector<game::IUnitView*> found = era->GetUnitsForCombine(searching);
    // Three of the four others: the searching unit itself is absent, and so is the one 0.45 of the
    // width away. The Shell is present because the search does not filter by kind. The check is
    // fatal because the lines below index into the list.
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0], &nearer);
    EXPECT_EQ(found[1], &right) << "of two at the same distance, the one found first comes first";
    EXPECT_EQ(found[2], &left);
}

TEST_F(EraViewTest, TheFieldBehindDuringASlideInIsNotSearched) {
    auto& behind = static_cast<game::EraView&>(level->GetEraViewForUse());
    // The other field is made active and given an equal creature 0.05 away, well within the reach
    // seen above. An inactive or empty field would make the empty result prove nothing.
    behind.SetActive(true);
    game::UnitView& searching = Unit("Creature_Microbe", 0.5f, 0.5f);
    behind.CreateUnit("Creature_Microbe", {0.55f, 0.5f});
    app.StepFrames(1);
    EXPECT_TRUE(era->GetUnitsForCombine(searching).empty());
}

TEST_F(EraViewTest, TheCreatureFollowsThePointerInTheFrameOfTheMoveAndStopsAtTheScreenEdge) {
    game::UnitView& unit = Unit("Creature_Microbe", 0.5f, 0.5f);
    app.StepFrames(1);
    const engine::Vector2 start = unit.Position();
    app.GetInput().InjectPointerDown(Pixels({0.5f, 0.5f}));
    app.StepFrames(1);
    app.GetInput().InjectPointerMove(Pixels({0.52f, 0.5f}));  // the drag begins here
    app.StepFrames(1);
    // The first move covers 0.02 of the width, or 0.54 * 0.2 = 0.108 units, and the second ends
    // 0.12 from the press, or 0.54 * 1.2 = 0.648 units. Both are measured from the press, so a
    // creature that started moving only from the point where the drag was recognised would fall
    // short.
    const float stepPerTenth = 0.54f;  // world units for a tenth of the screen's width
    EXPECT_NEAR(unit.Position().x - start.x, stepPerTenth * 0.2f, 0.01f)
        << "held where the finger went down, so the threshold's way is not lost";
    app.GetInput().InjectPointerMove(Pixels({0.62f, 0.5f}));
    app.StepFrames(1);
    EXPECT_NEAR(unit.Position().x - start.x, stepPerTenth * 1.2f, 0.01f)
        << "same frame as the pointer move";

    app.GetInput().InjectPointerMove({530, 480});
    app.StepFrames(1);
    // Taken as the reference after the last move that is still on the screen; the next one, at
    // 700, must leave x exactly there.
    const engine::Vector2 atEdge = unit.Position();
    app.GetInput().InjectPointerMove({700, 480});  // off the screen
    app.StepFrames(1);
    EXPECT_EQ(unit.Position().x, atEdge.x) << "stays where the pointer left the screen";
    app.GetInput().InjectPointerUp({700, 480});
    app.StepFrames(1);
    EXPECT_GT(atEdge.x, level->WorldConstraintArea().XMax()) << "dragging is not held in the area";

    bool arrived = false;
    // The target is the screen's right edge, which lies outside the constraint area. The walk has
    // to end inside the area and still call back, or arrived would stay false.
    unit.GoToPoint({1.0f, 0.5f}, [&] { arrived = true; });
    app.StepFrames(240);
    ASSERT_TRUE(arrived);
    const engine::Rect area = level->WorldConstraintArea();
    EXPECT_LE(unit.Position().x, area.XMax()) << "the next walk comes back inside the area";
    EXPECT_GT(unit.Position().x, area.XMax() - 1.0f) << "as far right as the sprite allows";
}

TEST_F(EraViewTest, AFastFlickCarriesTheCreatureFromWhereItWasPressed) {
    // Pressed off its centre, then one long move in a single frame, as a quick finger does.
    game::UnitView& unit = Unit("Creature_Microbe", 0.3f, 0.5f);
    app.StepFrames(1);
    const engine::Vector2 start = unit.Position();
    // The press is 4 and -3 pixels off the creature's centre. That offset must survive the drag,
    // so a creature that snapped its centre to the pointer would miss the expected point.
    const engine::Vector2 press = Pixels({0.3f, 0.5f}) + engine::Vector2{4, -3};
    app.GetInput().InjectPointerDown(press);
    app.StepFrames(1);
    const engine::Vector2 flick{Pixels({0.75f, 0.65f}) - Pixels({0.3f, 0.5f})};
    app.GetInput().InjectPointerMove(press + flick);
    // Move and release are both queued before the next step, so the frame that starts the drag
    // also ends it. The final position has to be applied before the release is handled.
    app.GetInput().InjectPointerUp(press + flick);
    app.StepFrames(1);
    // Converting the flick and the screen origin and subtracting the two cancels the camera's own
    // position, leaving the flick's length in world units. Across, that is 0.45 of the width,
    // about 2.43 units at 0.54 per tenth.
    const engine::Vector2 expected =
        start + (app.GetScene().MainCamera()->ScreenToWorldPoint({flick.x, flick.y, 0}).XY() -
                 app.GetScene().MainCamera()->ScreenToWorldPoint({0, 0, 0}).XY());
    EXPECT_NEAR(unit.Position().x, expected.x, 0.01f) << "the whole way, not left behind";
    EXPECT_NEAR(unit.Position().y, expected.y, 0.01f);
}

TEST_F(EraViewTest, AFallingEggCannotBeTouchedALandedOneCan) {
    auto& egg = static_cast<game::EggView&>(era->CreateEgg({0.5f, game::EraView::EggStartHeight}));
    int clicks = 0;
    int landings = 0;
    engine::Subscription clicked = egg.Clicked.Subscribe([&] { ++clicks; });
    engine::Subscription landed = egg.Dropdowned.Subscribe([&] { ++landings; });
    era->DropdownEgg(egg, {0.5f, 0.4f});
    app.StepFrames(20);
    // Must hold before the click is tried: on an egg that had already landed, the press would be a
    // valid click and the check below would say nothing about falling.
    ASSERT_TRUE(egg.IsFalling());
    // The egg keeps falling while the pointer is down, so the press is aimed at where it is in
    // this frame.
    const engine::Vector2 falling = PixelsOf(egg.Position());
    app.GetInput().InjectPointerDown(falling);
    app.StepFrames(1);
    app.GetInput().InjectPointerUp(falling);
    app.StepFrames(1);
    EXPECT_EQ(clicks, 0);

    app.StepFrames(120);
    // Counted over the whole fall, so a landing reported again on later frames would fail as well.
    EXPECT_EQ(landings, 1);
    EXPECT_NEAR(level->GetScreenRelativePosition(egg.Position()).y, 0.4f, 1e-4f);
    app.GetInput().InjectPointerDown(Pixels({0.5f, 0.4f}));
    app.StepFrames(1);
    app.GetInput().InjectPointerUp(Pixels({0.5f, 0.4f}));
    app.StepFrames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EraViewTest, AnEggTakesTheSameGameTimeToLandAtAnyFrameRate) {
    // Steps whole frames until the egg has landed and adds up their lengths, so the result can
    // exceed the true fall time by up to one frame. The 30 second limit ends the loop for an egg
    // that never lands. The egg is destroyed afterwards so that the next run starts from an empty
    // field.
    const auto secondsToLand = [&](float frameSeconds) {
        auto& egg =
            static_cast<game::EggView&>(era->CreateEgg({0.3f, game::EraView::EggStartHeight}));
        era->DropdownEgg(egg, {0.3f, 0.4f});
        float seconds = 0;
        while (egg.IsFalling() && seconds < 30) {
            app.StepFrames(1, frameSeconds);
            seconds += frameSeconds;
        }
        era->DestroyEgg(egg);
        return seconds;
    };
    const float at60 = secondsToLand(1 / 60.0f);
    const float at15 = secondsToLand(1 / 15.0f);
    // Without this, two runs that both hit the limit would agree with each other and pass.
    ASSERT_LT(at60, 30.0f);
    // One frame at 15 per second is 0.067 s, the most that counting in whole frames can add; the
    // extra 0.001 absorbs error from summing floats.
    EXPECT_NEAR(at15, at60, 1 / 15.0f + 1e-3f) << "a slow phone sees the same fall";
}

TEST_F(EraViewTest, SwipeThresholds) {
    struct Case {
        const char* name;
        engine::Vector2 from, to;
        std::vector<float> swipes;
    };
    // The value reported is 1 for a leftward and -1 for a rightward swipe. The vertical row
    // travels 400 pixels across, more than the 300 that is enough in the first row, but 500 along
    // y, so direction and not distance rules it out. The last row covers 480 pixels and still has
    // to report a single swipe.
    const Case cases[] = {
        {"leftwards shows the next era", {400, 300}, {100, 300}, {1}},
        {"rightwards shows the previous era", {100, 300}, {400, 320}, {-1}},
        {"too short", {300, 300}, {240, 300}, {}},
        {"mostly vertical never switches", {400, 200}, {0, 700}, {}},
        {"one press switches at most once", {500, 300}, {20, 300}, {1}},
    };
    for (const Case& c : cases) {
        std::vector<float> swipes;
        // Declared after swipes, so it is destroyed first in each round, before the vector its
        // handler writes to.
        engine::Subscription swiped = era->Swiped.Subscribe([&](float d) { swipes.push_back(d); });
        Drag(c.from, c.to, 12);
        EXPECT_EQ(swipes, c.swipes) << c.name;
    }
}

TEST_F(EraViewTest, NoSwipeDuringTheSlideInAndTheFieldFadesInAsOne) {
    int swipes = 0;
    engine::Subscription swiped = era->Swiped.Subscribe([&](float) { ++swipes; });
    bool shown = false;
    era->PlayShowAnimation(1, [&] { shown = true; });
    app.StepFrames(2);
    EXPECT_GT(era->GetNode().LocalPosition().x, 0.f) << "the next era comes in from the right";
    EXPECT_LT(era->Alpha(), 1.f);
    // The same drag is repeated once the slide is over and then counts, which shows that the
    // slide, not the drag's length, blocked it here.
    Drag({400, 300}, {100, 300}, 4);
    EXPECT_EQ(swipes, 0);
    app.StepFrames(30);
    EXPECT_TRUE(shown);
    // Alpha and x are compared exactly, so the animation has to finish on its end values and not
    // merely close to them.
    EXPECT_EQ(era->Alpha(), 1.f);
    EXPECT_EQ(era->GetNode().LocalPosition().x, 0.f);
    Drag({400, 300}, {100, 300}, 4);
    EXPECT_EQ(swipes, 1);
}

TEST_F(EraViewTest, LowerObjectsAreDrawnOverHigherOnesAfterMoves) {
    game::UnitView& top = Unit("Creature_Microbe", 0.3f, 0.6f);
    game::UnitView& bottom = Unit("Creature_Shell", 0.7f, 0.3f);
    level->UpdateOrdering();
    EXPECT_LT(bottom.GetNode().LocalPosition().z, top.GetNode().LocalPosition().z)
        << "the lower creature sits nearer the camera";
    // Moves the higher creature from 0.6 to 0.2, below the other at 0.3. Nothing asks for a new
    // ordering this time, so the periodic pass has to notice the change.
    top.SetPosition(level->GetWorldPosition({0.3f, 0.2f}));
    app.StepFrames(20);  // the periodic pass runs every 0.3 s
    EXPECT_LT(top.GetNode().LocalPosition().z, bottom.GetNode().LocalPosition().z);
    EXPECT_NEAR(top.GetNode().LocalPosition().z, -0.01f, 1e-6f);
}

TEST_F(EraViewTest, ResizingKeepsTheFieldOnItsScreenPoints) {
    game::UnitView& unit = Unit("Creature_Microbe", 0.9f, 0.5f);
    app.StepFrames(1);
    // Narrows the screen while keeping its height, so a unit that kept its old world position
    // would no longer be at 0.9 of the width.
    app.GetScene().SetScreenSize({400, 960});
    app.StepFrames(1);
    const RelativeScreenPosition after = level->GetScreenRelativePosition(unit.Position());
    EXPECT_NEAR(after.x, 0.9f, 1e-3f);
    // The constraint area must follow the new size too, with its right side still inside the
    // narrower screen's edge.
    EXPECT_LT(level->WorldConstraintArea().XMax(), level->GetWorldPosition({1, 0}).x);
}

}  // namespace
