/*
 * Plays missions in a booted game whose clock comes from a prepared time reply, and checks the
 * windows, the payment, the map's button and what is left in the saved store. Each test boots at a
 * fixed time, acts through presses, taps or the back key, steps frames so that windows can close
 * and open, and then looks at the result. Time away is made by booting again with a later reply
 * while the store carries over. Windows and nodes are looked up again after such a boot. The
 * language is put back to English after the Russian screenshots, because later label checks
 * compare English text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/MainController.h"
#include "game/data/Database.h"
#include "game/economy/CurrencyController.h"
#include "game/foundation/CurrencyValue.h"
#include "game/gui/GuiController.h"
#include "game/missions/MissionControl.h"
#include "game/missions/MissionInfoWindow.h"
#include "game/missions/MissionRewardWindow.h"
#include "game/missions/SelectMissionControl.h"
#include "game/missions/SelectMissionWindow.h"
#include "game/screens/EraPanelView.h"
#include "game/screens/NotificationButton.h"
#include "game/screens/UniverseWindow.h"
#include "game/states/EraState.h"
#include "game/states/GameStates.h"
#include "game/states/PlanetState.h"
#include "game/states/PrefsGameStatesProvider.h"
#include "game/states/PrefsMissionsStatesProvider.h"
#include "game/states/PrefsSettingsStatesProvider.h"
#include "game/time/LastIngameTimeProvider.h"
#include "game/world/UniverseController.h"
#include "support/BootedGameTest.h"
#include "support/NtpReply.h"
#include "support/ReachLevel.h"

namespace {

using game::DateTime;
using game::TimeSpan;

// The missions in the booted game, across restarts: the store and the time server's clock
// outlive each run, as a phone's would.
class MissionsTest : public testing_support::BootedGameTest {
protected:
    // Leaves the start to each test, so that the time reply is set and the store can be filled
    // before the start-up runs.
    MissionsTest() : BootedGameTest({.bootAtOnce = false}) {}

    // Starts the game, or quits and starts it again, with the time server at `worldTime`.
    void Boot(DateTime worldTime) {
        // Set ahead of both branches, so that the start-up which follows meets the new time and
        // not the one of the run before.
        network.reply = testing_support::NtpReply(worldTime);
        if (Booted())
            Reboot();
        else
            BootedGame::Boot();
        // ASSERT_TRUE needs a function that returns void. On failure it leaves Boot only, and the
        // calling test goes on with its next statement.
        ASSERT_TRUE(StepUntilStarted()) << "the start-up ends";
    }
    // Asked for on each call and not kept, since Boot can replace the run it belongs to.
    game::UniverseController& Universe() { return *Main().Universe(); }

    // The cards in the order of the list's children, so index 0 is the topmost entry. The list
    // window must be open: the result of OpenView is used without a null check. Fetch the cards
    // again after the window has closed and reopened.
    std::vector<game::SelectMissionControl*> Cards() {
        std::vector<game::SelectMissionControl*> cards;
        engine::Node* content =
            OpenView<game::SelectMissionWindow>()->GetNode().Find("Panel/List/Content");
        for (std::size_t i = 0; i < content->ChildCount(); ++i) {
            engine::Node& child = content->Child(i);
            auto* card = child.GetComponent<game::SelectMissionControl>();
            // Children without a card are passed over, and so are cards already marked as
            // destroyed, which would otherwise shift the indexes the tests rely on.
            if (card != nullptr && !child.IsDestroyed()) cards.push_back(card);
        }
        return cards;
    }
    // Calls the button directly, so its place on the screen plays no part; the map test uses Tap
    // and Touch where the pointer's way matters. The two frames give windows time to close and
    // open before the caller looks for them.
    void Press(engine::Button& button) {
        button.Press();
        app.StepFrames(2);
    }

    // Reads the store through a provider of its own, so the answer is what was saved and not what
    // the running game holds in memory. The key must already exist, since the optional is
    // dereferenced at once.
    std::unique_ptr<game::GameStates> SavedGame() {
        game::PrefsGameStatesProvider reader(store);
        return reader.Deserialize(*store.GetString("GameStates"));
    }
    // Adds up the units over all eras of the planet: saved eras with 3 and 2 units give 5. A
    // planet that is not in the save gives 0.
    static int SavedUnits(const game::GameStates& states, const std::string& planetId) {
        int units = 0;
        for (const auto& planet : states.PlanetStates())
            if (planet->DataId() == planetId)
                for (const auto& era : planet->EraStates())
                    units += static_cast<int>(era->UnitStates().size());
        return units;
    }

    // Later boots are counted from here: two hours on is 12:00 and three hours on is 13:00, both
    // in UTC.
    const DateTime start{2031, 5, 6, 10, 0, 0, game::DateTimeKind::Utc};
};

// Follows one mission through three boots: started at 10:00, collected at 12:00, and looked for in
// vain at 13:00. The second planet is there so that a creature delivered to the wrong planet would
// show up in its unit count.
TEST_F(MissionsTest, AMissionRunsWhileTheGameIsClosedAndIsPaidOnceOnThePlanetOnScreen) {
    Boot(start);
    // A second planet, later in the planet list than the one on screen.
    Main().GetCurrencyController()->CurrencyDelta(
        {game::CurrencyKeys::Soft, game::BigInteger::Parse("1000000000000")});
    Universe().BuyPlanet("Planet_Moonvale");
    // The buying must not switch planets, or the unit counts compared further down would no longer
    // tell the planet on screen from the other one.
    ASSERT_EQ(Universe().SelectedPlanetId(), "Planet_Terra");

    Main().GetGuiController()->ShowMissions();
    app.StepFrames(1);
    ASSERT_NE(OpenView<game::SelectMissionWindow>(), nullptr) << "no mission runs: the list opens";
    std::vector<std::string> listed;
    for (game::SelectMissionControl* card : Cards()) listed.push_back(Label(*card, "Texts/Name"));
    const std::vector<std::string> authored = {
        "Scouting Trip", "Forest Expedition", "Mountain Climb",       "Moonlit Meadows",
        "Ocean Voyage",  "Clockwork Caverns", "Journey to the Stars", "Nebula Drift"};
    EXPECT_EQ(listed, authored) << "authored order, the tutorial's mission left out";
    EXPECT_EQ(Label(*Cards()[0], "Texts/Duration/Time"), "30m");
    // Index 7 is the last of the eight names above, so the two duration checks cover both ends of
    // the list.
    EXPECT_EQ(Label(*Cards()[7], "Texts/Duration/Time"), "12h");
    Screenshot("MissionSelectWindow", 20);
    UseLanguage("ru", 0);
    EXPECT_EQ(Label(*Cards()[0], "Texts/Name"), "Разведка окрестностей");
    Screenshot("MissionSelectWindow_ru", 20);
    UseLanguage("en", 0);

    Press(Cards()[0]->SelectButton());
    EXPECT_EQ(OpenView<game::SelectMissionWindow>(), nullptr);
    game::MissionInfoWindow* info = OpenView<game::MissionInfoWindow>();
    ASSERT_NE(info, nullptr) << "the started mission's window follows";
    EXPECT_EQ(Label(*info, "Panel/Mission/Name"), "Scouting Trip");
    // The countdown runs while frames are stepped, so the full half hour and one second less are
    // both right.
    const std::string timeLeft = Label(*info, "Panel/Mission/Running/Time");
    EXPECT_TRUE(timeLeft == "30m" || timeLeft == "29m 59s") << timeLeft;
    EXPECT_FALSE(info->GetMissionControl().CollectButton().GetNode().ActiveSelf())
        << "nothing to collect yet: no dead button";
    EXPECT_EQ(Label(*info, "Panel/Mission/Buttons/Ads/Label"), "🎬 -30m") << "a video shortens it";
    Screenshot("MissionInfoWindow", 20);
    UseLanguage("ru", 0);
    Screenshot("MissionInfoWindow_ru", 20);
    UseLanguage("en", 0);
    ASSERT_TRUE(store.GetString("MissionsStates")->find("Mission_Scouting") != std::string::npos)
        << "the started mission is saved at once";

    app.SetPaused(true);
    // Looked for between pausing and resuming, while the game still counts as sent to the
    // background.
    EXPECT_TRUE(store.HasKey("mission_notify_id")) << "a reminder for the mission's end";
    app.SetPaused(false);

    // Closed for two hours: the time server says so at the next start.
    const int terraUnits = SavedUnits(*SavedGame(), "Planet_Terra");
    // Units and hard currency are noted before the restart, so the payment can be read as a
    // difference: one unit more on Terra, none on Moonvale, 3 more hard currency.
    const int moonvaleUnits = SavedUnits(*SavedGame(), "Planet_Moonvale");
    const game::BigInteger hardBefore = Main().GetCurrencyController()->HardCurrency().Value();
    // The mission takes 30 minutes from about 10:00, so at 12:00 it has been over for roughly an
    // hour and a half.
    Boot(start + TimeSpan::FromHours(2));
    Main().GetGuiController()->ShowMissions();
    app.StepFrames(1);
    // The earlier pointer belonged to the run before the restart, so the window is looked up anew.
    info = OpenView<game::MissionInfoWindow>();
    ASSERT_NE(info, nullptr) << "a running mission opens its own window";
    EXPECT_TRUE(info->GetMissionControl().CollectButton().GetNode().ActiveSelf()) << "it has ended";
    EXPECT_TRUE(info->GetMissionControl().CollectButton().IsInteractable());
    EXPECT_TRUE(info->GetNode().Find("Panel/Mission/Ended")->ActiveSelf());
    Screenshot("MissionInfoWindowEnded", 20);
    UseLanguage("ru", 0);
    Screenshot("MissionInfoWindowEnded_ru", 20);
    UseLanguage("en", 0);

    Press(info->GetMissionControl().CollectButton());
    // Credited and saved before the reward window has shown anything.
    EXPECT_EQ(Main().GetCurrencyController()->HardCurrency().Value(),
              hardBefore + game::BigInteger(3));
    const std::unique_ptr<game::GameStates> saved = SavedGame();
    EXPECT_EQ(saved->GetCurrencyStates().GetCurrencyState("Hard").Value(),
              hardBefore + game::BigInteger(3));
    EXPECT_EQ(SavedUnits(*saved, "Planet_Terra"), terraUnits + 1) << "on the planet on screen";
    EXPECT_EQ(SavedUnits(*saved, "Planet_Moonvale"), moonvaleUnits);
    // The key itself has to stay in the store, as its value is dereferenced here; only the
    // mission's entry may be missing from the text.
    EXPECT_EQ(store.GetString("MissionsStates")->find("Mission_Scouting"), std::string::npos)
        << "the claimed mission is gone from the saved root";

    game::MissionRewardWindow* rewards = OpenView<game::MissionRewardWindow>();
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(Label(*rewards, "Panel/Counter/Value"), "1/2");
    Screenshot("MissionRewardWindow", 20);
    UseLanguage("ru", 0);
    Screenshot("MissionRewardWindow_ru", 20);
    UseLanguage("en", 0);
    // Where the button is drawn: headless, the layout runs as a frame is drawn.
    const auto claimRect = [&] {
        app.RenderFrame();
        return rewards->ClaimButton().GetNode().AttachedRectTransform()->WorldRect();
    };
    const engine::Rect claimAtFirst = claimRect();
    // Three presses empty the window: the first goes from 1/2 to 2/2, the second to the summary
    // without a counter, the third closes it. The button's rectangle is taken before the first
    // press and again at the summary.
    Press(rewards->ClaimButton());
    EXPECT_EQ(Label(*rewards, "Panel/Counter/Value"), "2/2");
    Press(rewards->ClaimButton());
    EXPECT_FALSE(rewards->GetNode().Find("Panel/Counter/Value")->ActiveSelf()) << "all together";
    const engine::Rect claimAtLast = claimRect();
    EXPECT_FLOAT_EQ(claimAtLast.x, claimAtFirst.x) << "the Claim button stays under the finger";
    EXPECT_FLOAT_EQ(claimAtLast.y, claimAtFirst.y) << "the Claim button stays under the finger";
    EXPECT_FLOAT_EQ(claimAtLast.width, claimAtFirst.width);
    Press(rewards->ClaimButton());
    EXPECT_EQ(OpenView<game::MissionRewardWindow>(), nullptr);
    EXPECT_NE(OpenView<game::SelectMissionWindow>(), nullptr) << "the list comes back";

    // Claimed once only: a restart finds no mission and nothing more is paid.
    Boot(start + TimeSpan::FromHours(3));
    // hardBefore still holds the amount from before the payment, so a second payment would show as
    // 6 more instead of 3.
    EXPECT_EQ(Main().GetCurrencyController()->HardCurrency().Value(),
              hardBefore + game::BigInteger(3));
    Main().GetGuiController()->ShowMissions();
    app.StepFrames(1);
    EXPECT_NE(OpenView<game::SelectMissionWindow>(), nullptr);
}

// Each back key is followed by two frames before the window is looked for. The last checks make
// sure that closing the list used the key up and did not also ask the game to quit.
TEST_F(MissionsTest, TheBackKeyClosesTheMissionWindowsAndAnEmptyOneInvitesToPick) {
    Boot(start);
    // Null stands for no mission: the window then shows its Empty node in place of the Mission
    // node.
    Main().GetGuiController()->ShowMissionInfoWindow(nullptr);
    app.StepFrames(1);
    game::MissionInfoWindow* info = OpenView<game::MissionInfoWindow>();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->GetNode().Find("Panel/Empty")->ActiveSelf());
    EXPECT_FALSE(info->GetNode().Find("Panel/Mission")->ActiveSelf());
    Screenshot("MissionInfoWindowEmpty", 20);
    app.GetInput().InjectBackKey();
    app.StepFrames(2);
    EXPECT_EQ(OpenView<game::MissionInfoWindow>(), nullptr);

    Main().GetGuiController()->ShowMissions();
    app.StepFrames(1);
    ASSERT_NE(OpenView<game::SelectMissionWindow>(), nullptr);
    app.GetInput().InjectBackKey();
    app.StepFrames(2);
    EXPECT_EQ(OpenView<game::SelectMissionWindow>(), nullptr);
    EXPECT_FALSE(Main().GetGuiController()->HasDialogWindows());
    EXPECT_FALSE(app.QuitRequested()) << "the back key closed the list only";
}

// The map carries the missions once the first planet's best creature reaches their level: the
// button, the running mission's time below it, and a badge once it has ended (the era panel's
// map button carries one too).
TEST_F(MissionsTest, TheMapShowsTheMissionsFromTheirLevelWithTheRunningTimeAndTheEndedBadge) {
    // Has to be in the store before the start-up. The second Boot below needs no repeat, since the
    // store outlives the run.
    testing_support::TutorialAtBoot::Done().SaveTo(store);
    Boot(start);
    Main().GetGuiController()->ShowUniverseMap();
    app.StepFrames(2);
    game::UniverseWindow* map = OpenView<game::UniverseWindow>();
    ASSERT_NE(map, nullptr);
    // The map and this group are used again after the map is closed and reopened, so the test
    // counts on closing to hide the window and keep its nodes.
    engine::Node& group = *map->GetNode().Find("Safe/Header/MissionGroup");
    // ActiveInHierarchy also turns false when a parent is switched off, so it tells whether the
    // group can be seen at all and not just its own flag.
    EXPECT_FALSE(group.ActiveInHierarchy()) << "no missions at level 1";
    Touch(map->GetNode(), "Safe/Header/Close");
    app.StepFrames(10);

    // The level is read from the missions' data, so the test keeps up when that number is changed
    // there.
    testing_support::ReachLevel(app, Main(),
                                Main().GetDatabase()->MissionsData().OpenedCreatureLevelRequired());
    game::EraPanelView& eraPanel = *OpenView<game::EraPanelView>();
    Tap(PixelsOf(eraPanel.MapButton().GetNode()));
    app.StepFrames(10);
    ASSERT_TRUE(map->GetNode().ActiveInHierarchy());
    ASSERT_TRUE(group.ActiveInHierarchy()) << "the missions' level is reached";
    engine::Node& timer = *group.Find("Timer");
    engine::Node& badge = *group.Find("Missions/Badge");
    EXPECT_FALSE(timer.ActiveInHierarchy()) << "no mission runs";
    EXPECT_FALSE(badge.ActiveInHierarchy());

    Touch(group, "Missions");
    app.StepFrames(10);
    ASSERT_NE(OpenView<game::SelectMissionWindow>(), nullptr);
    EXPECT_FALSE(Main().GetGuiController()->HasDialogWindows()) << "the list is a window";
    Tap(PixelsOf(Cards()[0]->SelectButton().GetNode()));
    app.StepFrames(10);
    ASSERT_NE(OpenView<game::MissionInfoWindow>(), nullptr) << "the Scouting Trip runs";
    EXPECT_FALSE(Main().GetGuiController()->HasDialogWindows()) << "the mission is a window";
    PressBack(20);
    ASSERT_EQ(OpenView<game::MissionInfoWindow>(), nullptr);
    ASSERT_TRUE(timer.ActiveInHierarchy()) << "the running mission's time shows on the map";
    const std::string left = Label(timer, "Text");
    EXPECT_TRUE(left == "30m" || left == "29m 59s") << left;
    EXPECT_FALSE(badge.ActiveInHierarchy()) << "it has not ended";
    Screenshots("UniverseWindowMissionRunning", {"de", "ja", "en"}, 20);

    // Back two hours later: the mission has ended.
    Boot(start + TimeSpan::FromHours(2));
    // The map, group, timer and badge from above belong to the run that has ended; from here on
    // everything is found again by its full path.
    game::EraPanelView& later = *OpenView<game::EraPanelView>();
    EXPECT_TRUE(later.MapButton().HasNotification()) << "the era panel's map button calls";
    Tap(PixelsOf(later.MapButton().GetNode()));
    app.StepFrames(10);
    map = OpenView<game::UniverseWindow>();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->GetNode().ActiveInHierarchy());
    EXPECT_TRUE(map->GetNode().Find("Safe/Header/MissionGroup/Missions/Badge")->ActiveInHierarchy())
        << "the ended mission waits to be collected";
    EXPECT_FALSE(map->GetNode().Find("Safe/Header/MissionGroup/Timer")->ActiveInHierarchy());
    Screenshots("UniverseWindowMissionEnded", {"de", "ja", "en"}, 20);
}

// Puts the list on top of the map and sends a single back key, which may take away the topmost
// window only. The level is reached before the map opens, because the missions button depends on
// it.
TEST_F(MissionsTest, TheMapsMissionsButtonOpensTheListOverTheMap) {
    testing_support::TutorialAtBoot::Done().SaveTo(store);
    Boot(start);
    testing_support::ReachLevel(app, Main(),
                                Main().GetDatabase()->MissionsData().OpenedCreatureLevelRequired());
    Main().GetGuiController()->ShowUniverseMap();
    app.StepFrames(2);
    game::UniverseWindow* map = OpenView<game::UniverseWindow>();
    ASSERT_NE(map, nullptr);
    Press(ButtonAt(*map, "Safe/Header/MissionGroup/Missions"));
    ASSERT_NE(OpenView<game::SelectMissionWindow>(), nullptr) << "no mission runs: the list opens";
    Screenshot("UniverseWindowMissions", 20);
    app.GetInput().InjectBackKey();
    app.StepFrames(2);
    EXPECT_EQ(OpenView<game::SelectMissionWindow>(), nullptr);
    EXPECT_NE(OpenView<game::UniverseWindow>(), nullptr)
        << "the back key closed the list, not the map";
}

}  // namespace
