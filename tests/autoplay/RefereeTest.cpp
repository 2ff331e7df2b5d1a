/*
 * Boots the whole game, disturbs it in ways a player would notice and checks which rule names come
 * out. Judge steps the app one frame at a time and hands each frame to the referee, while Touch
 * notes the actions that later changes of money or eggs are measured against. Failures pile up in
 * the fixture's one referee during a test, so the tests ask for a rule by name or compare a
 * running count. Layout, text and dim faults are mostly read from a new ScreenChecks run, which
 * leaves the referee's list alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "autoplay/Referee.h"
#include "autoplay/ScreenChecks.h"
#include "autoplay/ScreenReader.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderPass.h"
#include "game/economy/CurrencyController.h"
#include "game/foundation/CurrencyValue.h"
#include "game/gui/Gui/GuiController.h"
#include "game/gui/Gui/Window.h"
#include "game/gui/GuiController.h"
#include "game/level/EggView.h"
#include "game/level/InputController.h"
#include "game/level/UnitView.h"
#include "game/screens/EraFullPanelController.h"
#include "game/screens/EraFullPanelView.h"
#include "game/screens/MoneyIncomeView.h"
#include "game/time/LastIngameTimeProvider.h"
#include "game/world/EraController.h"
#include "game/world/UniverseController.h"
#include "support/BootedGameTest.h"

namespace {

using game::BigInteger;
using game::CurrencyKeys::Soft;

// Each rule of the referee broken on purpose in the booted game, and seen reported under its
// name; the untouched game breaks none of them.
class RefereeTest : public testing_support::BootedGameTest {
protected:
    RefereeTest()
        : BootedGameTest(true, HATCHVERSE_TEST_WORK_DIR, std::nullopt, /*tutorialFinished=*/true) {
        // The referee is built only after the loader has gone, so its first look is at the running
        // game and not at start-up.
        EXPECT_GT(StepUntil([&] { return Main().Loader() == nullptr; }), 0) << "start-up ends";
        // The folder is made before the referee is told of it, since a failure leaves a screenshot
        // there.
        std::filesystem::create_directories(evidence);
        referee = std::make_unique<autoplay::Referee>(
            app, autoplay::RefereeOptions{.strict = true, .evidenceFolder = evidence});
        Judge();  // the balances as they stand are where the referee starts from
    }

    // Steps and checks in pairs, so no frame passes between two checks. The constant 1s stand in
    // for measured times and keep the frame budget rule quiet, however slow the machine that runs
    // the tests is.
    void Judge(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            app.StepFrames(1);
            referee->Check(1, 1);
        }
    }
    // Gives the rule name of each failure so far, repeats included and in order, so counting one
    // name tells how often that rule was reported.
    std::vector<std::string> Broken() const {
        std::vector<std::string> rules;
        for (const autoplay::RefereeFailure& failure : referee->Failures()) {
            rules.push_back(failure.invariant);
        }
        return rules;
    }
    std::string Details() const {
        std::string text;
        for (const autoplay::RefereeFailure& failure : referee->Failures()) {
            text += failure.invariant + ": " + failure.detail + "\n";
        }
        return text;
    }
    bool Saw(const std::string& rule) const {
        const std::vector<std::string> rules = Broken();
        return std::find(rules.begin(), rules.end(), rule) != rules.end();
    }
    // Looks at the scene as it stands, without stepping a frame or touching the referee. Each
    // entry reads "rule: detail", which is why the tests match the rule with starts_with and the
    // node or text at fault with find.
    std::vector<std::string> ScreenRulesBroken() {
        std::vector<std::string> rules;
        for (const autoplay::RefereeFailure& failure : autoplay::ScreenChecks(app).Run()) {
            rules.push_back(failure.invariant + ": " + failure.detail);
        }
        return rules;
    }
    // Notes an action at the app's current time without sending any input. The price is the text
    // the button showed and the object is the address of the touched view; both stay empty when
    // the rule under test needs neither.
    void Touch(std::string what, std::optional<std::string> price = std::nullopt,
               const void* object = nullptr) {
        referee->NoteAction(
            {app.GetTime().TimeSinceStart(), std::move(what), std::move(price), object});
    }
    game::CurrencyController& Currencies() { return *Main().GetCurrencyController(); }
    engine::Node& EraPanelButton(const char* path) {
        const engine::Node* panel = autoplay::ScreenReader(app).Panel("EraPanel");
        engine::Node* node = panel != nullptr ? panel->Find(path) : nullptr;
        EXPECT_NE(node, nullptr) << path;
        return *node;
    }
    // A plain button of the given size added to the era panel with its centre at a world point.
    engine::Node& AddButton(engine::Vector2 worldCentre, engine::Vector2 size) {
        engine::UiRenderPass::LayOut(app.GetScene());  // where the panel stands now
        engine::Node& safe = EraPanelButton("Safe");
        const auto* safeRect = safe.GetComponent<engine::RectTransform>();
        // The button becomes a child of the Safe node, so its position has to be given in that
        // node's own units.
        engine::Node& button = app.GetScene().Instantiate(
            app.GetResources().LoadTemplate("GUI/Widgets/IconButton"), &safe);
        button.SetName("Intruder");
        auto& rect = *button.GetComponent<engine::RectTransform>();
        // With both anchors at the parent's centre, the size delta is the button's plain size and
        // the anchored position is its offset from that centre.
        rect.SetAnchorMin({0.5f, 0.5f});
        rect.SetAnchorMax({0.5f, 0.5f});
        rect.SetSizeDelta(size);
        // The same rect measured in world and in local units gives the world units per local unit.
        // Dividing the offset from the centre by it turns the world point into an anchored
        // position: at a scale of 0.5, a point 50 world units to the right gets x = 100.
        const engine::Rect world = safeRect->WorldRect();
        const float scale = world.width / safeRect->LocalRect().width;
        rect.SetAnchoredPosition({(worldCentre.x - world.Center().x) / scale,
                                  (worldCentre.y - world.Center().y) / scale});
        return button;
    }

    const std::filesystem::path evidence =
        std::filesystem::path(HATCHVERSE_TEST_WORK_DIR) / "RefereeTest";
    std::unique_ptr<autoplay::Referee> referee;
};

TEST_F(RefereeTest, TheUntouchedGameBreaksNoRuleWhileItRuns) {
    Judge(600);
    EXPECT_EQ(referee->FailureCount(), 0) << Details();
    EXPECT_FALSE(referee->ShouldStop());
    EXPECT_NE(referee->ReportText().find("0 failures"), std::string::npos);
}

TEST_F(RefereeTest, APurchaseMustChargeThePriceItsButtonShowed) {
    struct Case {
        const char* shown;
        int charged;
        bool fair;
    };
    // "1.5K" is a shortened figure, so a charge of 1523, which shortens to it, counts as the price
    // shown. "250" and "45" are written out in full, so 300 and 60 do not match them.
    const Case cases[] = {
        {"250", 250, true}, {"1.5K", 1523, true}, {"250", 300, false}, {"45", 60, false}};
    // The gain follows a touch of its own, so it is not money out of nowhere. It also covers all
    // four charges, 250 + 1523 + 300 + 60 = 2133, which keeps the balance from going below zero
    // and adding failures of another rule.
    Touch("tap a reward");
    Currencies().CurrencyDelta({Soft, BigInteger(100000)});
    Judge();
    int unfair = 0;
    for (const Case& c : cases) {
        Touch("tap CreaturesWindow/.../Prices/Soft", c.shown);
        Currencies().CurrencyDelta({Soft, -BigInteger(c.charged)});
        Judge();
        if (!c.fair) ++unfair;
        // Earlier failures stay in the list, so the expected count runs 0, 0, 1, 2 over the cases.
        // A fair charge that is reported, or an unfair one reported twice, would both miss it.
        const std::vector<std::string> broken = Broken();
        EXPECT_EQ(std::count(broken.begin(), broken.end(), "money.price"), unfair)
            << c.shown << " charged " << c.charged << "\n"
            << Details();
    }
    ASSERT_TRUE(referee->ShouldStop()) << "strict: a wrong price ends the run";
    // The first failure is the 300 charged under "250". Its number, 001, and its rule name make up
    // the name of the screenshot looked for below.
    EXPECT_NE(referee->Failures().front().detail.find("\"250\""), std::string::npos)
        << referee->Failures().front().detail;
    EXPECT_TRUE(std::filesystem::exists(evidence / "referee-001-money.price.png"))
        << "the screen at the moment is kept";
    EXPECT_NE(referee->ReportText().find("money.price: 2"), std::string::npos)
        << referee->ReportText();
}

TEST_F(RefereeTest, MoneyThatMovesWithNoTouchOrGoesBelowZeroIsReported) {
    Judge(200);  // past the reach of any touch
    Currencies().CurrencyDelta({Soft, -BigInteger(1)});
    Judge();
    EXPECT_TRUE(Saw("money.unexplained")) << Details();
    // The touch accounts for the change this time, so what is left to report is the balance
    // itself, which a loss of 1000000 is expected to push below zero.
    Touch("tap a creature");
    Currencies().CurrencyDelta({game::CurrencyKeys::Hard, -BigInteger(1000000)});
    Judge();
    EXPECT_TRUE(Saw("money.negative")) << Details();
}

TEST_F(RefereeTest, AFloatingAmountWithoutItsCoinsIsReportedAndOneWithThemIsNot) {
    auto* incomes = app.GetScene().FindComponent<game::MoneyIncomeView>();
    ASSERT_NE(incomes, nullptr);
    // The first amount is both granted and shown, 128 each way. The 512 further down is only
    // shown: no CurrencyDelta goes with it, so nothing in this test pays for it.
    Touch("tap a creature");
    Currencies().CurrencyDelta({Soft, BigInteger(128)});
    incomes->MoneyIncome({0, 0}, {Soft, BigInteger(128)});
    Judge(120);
    EXPECT_FALSE(Saw("money.unpaidFloat")) << "paid as shown\n" << Details();
    incomes->MoneyIncome({0, 0}, {Soft, BigInteger(512)});
    Judge(120);
    EXPECT_TRUE(Saw("money.unpaidFloat")) << Details();
    EXPECT_NE(referee->Failures().back().detail.find("+512"), std::string::npos) << Details();
}

TEST_F(RefereeTest, ButtonsPushedOverEachOtherAreReportedByName) {
    // The screen must break no rule before the button is added, or a later hit would prove little.
    // The streamed front() is evaluated only when the expectation fails, so it is not reached
    // while the list is empty.
    EXPECT_TRUE(ScreenRulesBroken().empty()) << ScreenRulesBroken().front();
    const auto* shopRect =
        EraPanelButton("Safe/Bottom/Left/Catalog").GetComponent<engine::RectTransform>();
    const engine::Rect shop = shopRect->WorldRect();
    // Half a button up and to the side: over the shop's button, not covering it whole.
    AddButton({shop.Center().x + shop.width / 2, shop.Center().y + shop.height / 2},
              {shopRect->LocalRect().width, shopRect->LocalRect().height});
    const std::vector<std::string> broken = ScreenRulesBroken();
    // Both names have to be in the same entry, in whichever order, so an overlap between two other
    // controls would not pass for this one.
    const bool seen = std::any_of(broken.begin(), broken.end(), [](const std::string& rule) {
        return rule.starts_with("screen.overlap") &&
               rule.find("Left/Catalog") != std::string::npos &&
               rule.find("Intruder") != std::string::npos;
    });
    EXPECT_TRUE(seen) << (broken.empty() ? "nothing" : broken.front());
}

TEST_F(RefereeTest, AControlOutsideTheSafeAreaIsReported) {
    // Half of it past the left edge of the screen, where a notch or a round corner may be.
    const engine::Vector3 edge =
        app.GetScene().MainCamera()->ScreenToWorldPoint({0, app.GetScene().ScreenSize().y / 2, 0});
    // The button is centred on the edge point at half the screen's height, so 42 of its 84 units
    // lie outside.
    AddButton({edge.x, edge.y}, {84, 84});
    const std::vector<std::string> broken = ScreenRulesBroken();
    const bool seen = std::any_of(broken.begin(), broken.end(), [](const std::string& rule) {
        return rule.starts_with("screen.outsideSafeArea") &&
               rule.find("Intruder") != std::string::npos;
    });
    EXPECT_TRUE(seen) << (broken.empty() ? "nothing" : broken.front());
}

TEST_F(RefereeTest, ATextTooLongForItsBoxARawKeyAndAPlaceholderAreReported) {
    struct Case {
        const char* text;
        const char* rule;
    };
    const Case cases[] = {
        {"Upgrades and improvements for every creature on every planet", "screen.textOverflow"},
        {"EraFullWindow_title", "screen.rawText"},
        {"Buy {0}", "screen.rawText"},
    };
    auto* label = EraPanelButton("Safe/Bottom/Left/Catalog").GetComponentInChildren<engine::Text>();
    ASSERT_NE(label, nullptr);
    const std::string original = label->GetText();
    // With best fit and wrapping off, the label can neither shrink the long text nor break it into
    // lines, so the text has to run out of its box.
    label->SetBestFit(false, 10);
    label->SetWrap(false);
    for (const Case& c : cases) {
        label->SetText(c.text);
        const std::vector<std::string> broken = ScreenRulesBroken();
        // The entry must quote the text just set, which ties the report to this label and not to
        // some other text on the screen.
        const bool seen = std::any_of(broken.begin(), broken.end(), [&](const std::string& rule) {
            return rule.starts_with(c.rule) && rule.find(c.text) != std::string::npos;
        });
        EXPECT_TRUE(seen) << c.text << ": " << (broken.empty() ? "nothing" : broken.front());
    }
    // With the old text back and the fit and wrap still off, the screen must break no rule again.
    // That shows the reports came from the texts and not from the changed label settings.
    label->SetText(original);
    EXPECT_TRUE(ScreenRulesBroken().empty()) << ScreenRulesBroken().front();
}

TEST_F(RefereeTest, ADimThatLeavesPartOfTheScreenAndAWindowOpenedUnderADialogAreReported) {
    game::EraFullPanelController dialog(Main().GetInputController()->CancelStack());
    dialog.LoadModel({16});
    Main().GetGuiController()->ShowEraFullPanel(dialog);
    // The dialog must break no rule by merely being open, neither for the referee nor for the
    // screen checks, before its dim is spoiled.
    Judge(3);
    EXPECT_FALSE(Saw("screen.underCover")) << Details();
    auto* view = app.GetScene().FindComponent<game::EraFullPanelView>();
    ASSERT_NE(view, nullptr);
    engine::Node* shadow = view->GetNode().FindChild("Shadow");
    ASSERT_NE(shadow, nullptr);
    EXPECT_TRUE(ScreenRulesBroken().empty()) << ScreenRulesBroken().front();
    // A size delta of -200 on both axes makes the dim smaller than the span of its anchors, so
    // part of the screen behind the dialog is no longer covered.
    shadow->GetComponent<engine::RectTransform>()->SetSizeDelta({-200, -200});
    const std::vector<std::string> broken = ScreenRulesBroken();
    const bool dim = std::any_of(broken.begin(), broken.end(), [](const std::string& rule) {
        return rule.starts_with("screen.dim") && rule.find("EraFullWindow") != std::string::npos;
    });
    EXPECT_TRUE(dim) << ::testing::PrintToString(broken);

    // The settings open, then sink below the open dialog.
    Main().GetGuiController()->ShowSettingsWindow();
    // The window is looked up by its node's name among the active ones. One less than the dialog's
    // effective sorting order puts it just beneath the dialog, whatever number the dialog was
    // given.
    for (game::Gui::Window* window :
         app.GetScene().FindComponent<game::Gui::GuiController>()->ActiveWindows()) {
        if (window->GetNode().Name() == "SettingsWindow") {
            window->Canvas()->SetSortingOrder(view->Canvas()->EffectiveSortingOrder() - 1);
        }
    }
    Judge();
    EXPECT_TRUE(Saw("screen.underCover")) << Details();
}

TEST_F(RefereeTest, AFullerFieldThanItsCapAStrayCreatureAndADeafEggAreReported) {
    game::EraController& era = *Main().Universe()->CurrentPlanet().CurrentEra().Value();
    era.SpawnEgg();
    Judge(120);  // landed
    const game::EggView* egg = ShownEra().Eggs().empty() ? nullptr : ShownEra().Eggs().front();
    ASSERT_NE(egg, nullptr);
    // Only the note is made and no pointer input is sent, so the egg stays shut.
    Touch("tap an egg", std::nullopt, egg);  // a tap the egg never hears
    // One frame more than AnswerFrames takes the judging past the time an egg has to answer a tap.
    Judge(autoplay::WorldWatch::AnswerFrames + 1);
    EXPECT_TRUE(Saw("world.tapUnanswered")) << Details();

    while (era.UnitsCount() <= era.MaxUnitsCount()) era.SpawnEgg();
    // The loop above ends only once the count is over the maximum: with a cap of 10 it stops at
    // 11. The field is then past its cap and not merely full.
    Judge();
    EXPECT_TRUE(Saw("world.fieldCap")) << Details();
}

// The field's views are pooled: the view of an egg a tap cracked comes straight back as the
// next egg, falling in and then standing somewhere else. That is another egg, not the tapped
// one left shut.
TEST_F(RefereeTest, AnEggCrackedByATapWhoseViewReturnsAsTheNextEggIsAnswered) {
    game::EraController& era = *Main().Universe()->CurrentPlanet().CurrentEra().Value();
    // The second egg is judged in two ways: from the moment it starts to fall, or only after it
    // has stood for a while. In both the first Judge after the tap comes when the view already
    // belongs to the next egg.
    for (const bool judgedWhileFalling : {true, false}) {
        SCOPED_TRACE(judgedWhileFalling ? "judged while it falls" : "judged once it landed");
        era.SpawnEgg();
        Judge(120);  // landed
        // A landed egg no creature covers at its centre.
        const game::EggView* egg = nullptr;
        engine::Vector2 at;
        // An egg qualifies only if a raycast at its centre hits its own node or a child of it;
        // otherwise the tap would land on a creature in front. The loop stops at the first match,
        // so the variable at still holds that egg's pixel for QuickTap.
        for (const game::EggView* landed : ShownEra().Eggs()) {
            at = Pixels(landed->Position());
            const engine::Node* touched = app.Pointer().Raycast(app.GetScene(), at);
            if (touched != nullptr && touched->IsChildOf(landed->GetNode())) egg = landed;
            if (egg != nullptr) break;
        }
        ASSERT_NE(egg, nullptr);
        Touch("tap an egg", std::nullopt, egg);
        QuickTap(at);
        ASSERT_EQ(std::ranges::count(ShownEra().Eggs(), egg), 0) << "the touched egg cracks";
        // No Judge runs between the note and this spawn, so the referee does not get to see the
        // field without the touched view. The address it was given is in use again, and it has to
        // tell from something else that this is another egg.
        era.SpawnEgg();
        ASSERT_EQ(ShownEra().Eggs().back(), egg) << "the next egg takes the cracked egg's view";
        // These frames are stepped without a Check, so the referee's next look finds the egg
        // already landed.
        if (!judgedWhileFalling) app.StepFrames(120);
        Judge(autoplay::WorldWatch::AnswerFrames + 1);
        EXPECT_FALSE(Saw("world.tapUnanswered")) << Details();
    }
}

TEST_F(RefereeTest, AClockThatGoesBackASlowFrameAndAWindowThatCannotBeLeftAreReported) {
    Judge(60 * 11);  // past start-up
    EXPECT_EQ(referee->FailureCount(), 0) << Details();
    // The budget is held against the second number and not the first: 5000 with 20 passes, while
    // 5000 with 4000 is reported.
    referee->Check(5000, 20);  // the machine, not the game, held the frame back
    EXPECT_FALSE(Saw("time.frameBudget")) << Details();
    referee->Check(5000, 4000);
    EXPECT_TRUE(Saw("time.frameBudget")) << Details();
    game::LastIngameTimeProvider& clock = *Main().TimeProvider();
    // The clock is set back a minute between two checks, so the next one sees an earlier time than
    // the one before it did.
    clock.SetTime(clock.Time() + game::TimeSpan::FromSeconds(-60));
    referee->Check(1, 1);
    EXPECT_TRUE(Saw("time.clockBack")) << Details();
    // A stuck window is handed in by the caller and not found by Check, so the failure is there
    // without judging another frame.
    referee->NoteStuckWindow("FlyingChestWindow");
    EXPECT_TRUE(Saw("screen.cannotLeave")) << Details();
}

}  // namespace
