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
#include "engine/ui/Text.h"
#include "game/app/GameComponents.h"
#include "game/app/MainController.h"
#include "game/data/Database.h"
#include "game/economy/CurrencyController.h"
#include "game/foundation/CurrencyValue.h"
#include "game/gui/GuiController.h"
#include "game/missions/MissionControl.h"
#include "game/missions/MissionInfoWindow.h"
#include "game/missions/MissionRewardWindow.h"
#include "game/missions/MissionTimerControl.h"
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
#include "platform/storage/InMemoryPreferenceStore.h"
#include "support/FakeUdpClient.h"
#include "support/FinishedTutorial.h"
#include "support/HeadlessApp.h"
#include "support/NtpReply.h"
#include "support/ReachLevel.h"
#include "support/UiTouch.h"

namespace {

using game::DateTime;
using game::TimeSpan;

// The missions in the booted game, across restarts: the store and the time server's clock
// outlive each run, as a phone's would.
class MissionsTest : public ::testing::Test {
protected:
    MissionsTest() { store.SetString("PrivacyPolicyStates", R"({"_accepted":true})"); }

    void Boot(DateTime worldTime) {
        app.reset();
        network.reply = testing_support::NtpReply(worldTime);
        app = std::make_unique<engine::App>(testing_support::HeadlessOptions());
        game::LaunchOptions launch;
        launch.dataDirectory = HATCHVERSE_TEST_WORK_DIR;
        launch.preferenceStore = &store;
        launch.udpClient = &network;
        game::RegisterGameComponents(app->Components(), launch);
        app->LoadScene("Scenes/Main");
        for (int frame = 0; frame < 900 && Main().Loader() != nullptr; ++frame) app->StepFrames(1);
        ASSERT_EQ(Main().Loader(), nullptr) << "the start-up ends";
    }

    game::MainController& Main() { return *app->GetScene().FindComponent<game::MainController>(); }
    game::UniverseController& Universe() { return *Main().Universe(); }

    template <typename TView>
    TView* Open() {
        auto* view = app->GetScene().FindComponent<TView>();
        return view != nullptr && !view->IsDestroyed() ? view : nullptr;
    }
    std::string Label(engine::Component& view, const char* path) {
        return view.GetNode().Find(path)->GetComponent<engine::Text>()->GetText();
    }
    engine::Button& ButtonAt(engine::Component& view, const char* path) {
        return *view.GetNode().Find(path)->GetComponent<engine::Button>();
    }
    std::vector<game::SelectMissionControl*> Cards() {
        std::vector<game::SelectMissionControl*> cards;
        engine::Node* content =
            Open<game::SelectMissionWindow>()->GetNode().Find("Panel/List/Content");
        for (std::size_t i = 0; i < content->ChildCount(); ++i) {
            engine::Node& child = content->Child(i);
            auto* card = child.GetComponent<game::SelectMissionControl>();
            if (card != nullptr && !child.IsDestroyed()) cards.push_back(card);
        }
        return cards;
    }
    void Press(engine::Button& button) {
        button.Press();
        app->StepFrames(2);
    }
    void Screenshot(const std::string& name) {
        app->StepFrames(20);
        app->RenderFrame();
        app->SaveScreenshot(std::filesystem::path(HATCHVERSE_TEST_WORK_DIR) / (name + ".png"));
    }
    void UseLanguage(const char* code) {
        Main().SettingsStatesProvider()->States().SetSelectedLanguage(code);
    }

    std::unique_ptr<game::GameStates> SavedGame() {
        game::PrefsGameStatesProvider reader(store);
        return reader.Deserialize(*store.GetString("GameStates"));
    }
    static int SavedUnits(const game::GameStates& states, const std::string& planetId) {
        int units = 0;
        for (const auto& planet : states.PlanetStates())
            if (planet->DataId() == planetId)
                for (const auto& era : planet->EraStates())
                    units += static_cast<int>(era->UnitStates().size());
        return units;
    }

    const DateTime start{2031, 5, 6, 10, 0, 0, game::DateTimeKind::Utc};
    platform::InMemoryPreferenceStore store;
    testing_support::FakeUdpClient network;
    std::unique_ptr<engine::App> app;
};

TEST_F(MissionsTest, AMissionRunsWhileTheGameIsClosedAndIsPaidOnceOnThePlanetOnScreen) {
    Boot(start);
    // A second planet, later in the planet list than the one on screen.
    Main().GetCurrencyController()->CurrencyDelta(
        {game::CurrencyKeys::Soft, game::BigInteger::Parse("1000000000000")});
    Universe().BuyPlanet("Planet_Moonvale");
    ASSERT_EQ(Universe().SelectedPlanetId(), "Planet_Terra");

    Main().GetGuiController()->ShowMissions();
    app->StepFrames(1);
    ASSERT_NE(Open<game::SelectMissionWindow>(), nullptr) << "no mission runs: the list opens";
    std::vector<std::string> listed;
    for (game::SelectMissionControl* card : Cards()) listed.push_back(Label(*card, "Texts/Name"));
    const std::vector<std::string> authored = {
        "Scouting Trip", "Forest Expedition", "Mountain Climb",       "Moonlit Meadows",
        "Ocean Voyage",  "Clockwork Caverns", "Journey to the Stars", "Nebula Drift"};
    EXPECT_EQ(listed, authored) << "authored order, the tutorial's mission left out";
    EXPECT_EQ(Label(*Cards()[0], "Texts/Duration/Time"), "0h 30m 0s");
    EXPECT_EQ(Label(*Cards()[7], "Texts/Duration/Time"), "12h 0m 0s");
    Screenshot("MissionSelectWindow");
    UseLanguage("ru");
    EXPECT_EQ(Label(*Cards()[0], "Texts/Name"), "Разведка окрестностей");
    Screenshot("MissionSelectWindow_ru");
    UseLanguage("en");

    Press(Cards()[0]->SelectButton());
    EXPECT_EQ(Open<game::SelectMissionWindow>(), nullptr);
    game::MissionInfoWindow* info = Open<game::MissionInfoWindow>();
    ASSERT_NE(info, nullptr) << "the started mission's window follows";
    EXPECT_EQ(Label(*info, "Panel/Mission/Name"), "Scouting Trip");
    const std::string timeLeft = Label(*info, "Panel/Mission/Running/Time");
    EXPECT_TRUE(timeLeft == "0h 30m 0s" || timeLeft == "0h 29m 59s") << timeLeft;
    EXPECT_FALSE(info->GetMissionControl().CollectButton().IsInteractable());
    Screenshot("MissionInfoWindow");
    UseLanguage("ru");
    Screenshot("MissionInfoWindow_ru");
    UseLanguage("en");
    ASSERT_TRUE(store.GetString("MissionsStates")->find("Mission_Scouting") != std::string::npos)
        << "the started mission is saved at once";

    app->SetPaused(true);
    EXPECT_TRUE(store.HasKey("mission_notify_id")) << "a reminder for the mission's end";
    app->SetPaused(false);

    // Closed for two hours: the time server says so at the next start.
    const int terraUnits = SavedUnits(*SavedGame(), "Planet_Terra");
    const int moonvaleUnits = SavedUnits(*SavedGame(), "Planet_Moonvale");
    const game::BigInteger hardBefore = Main().GetCurrencyController()->HardCurrency().Value();
    Boot(start + TimeSpan::FromHours(2));
    Main().GetGuiController()->ShowMissions();
    app->StepFrames(1);
    info = Open<game::MissionInfoWindow>();
    ASSERT_NE(info, nullptr) << "a running mission opens its own window";
    EXPECT_TRUE(info->GetMissionControl().CollectButton().IsInteractable()) << "it has ended";
    EXPECT_TRUE(info->GetNode().Find("Panel/Mission/Ended")->ActiveSelf());
    Screenshot("MissionInfoWindowEnded");
    UseLanguage("ru");
    Screenshot("MissionInfoWindowEnded_ru");
    UseLanguage("en");

    Press(info->GetMissionControl().CollectButton());
    // Credited and saved before the reward window has shown anything.
    EXPECT_EQ(Main().GetCurrencyController()->HardCurrency().Value(),
              hardBefore + game::BigInteger(3));
    const std::unique_ptr<game::GameStates> saved = SavedGame();
    EXPECT_EQ(saved->GetCurrencyStates().GetCurrencyState("Hard").Value(),
              hardBefore + game::BigInteger(3));
    EXPECT_EQ(SavedUnits(*saved, "Planet_Terra"), terraUnits + 1) << "on the planet on screen";
    EXPECT_EQ(SavedUnits(*saved, "Planet_Moonvale"), moonvaleUnits);
    EXPECT_EQ(store.GetString("MissionsStates")->find("Mission_Scouting"), std::string::npos)
        << "the claimed mission is gone from the saved root";

    game::MissionRewardWindow* rewards = Open<game::MissionRewardWindow>();
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(Label(*rewards, "Panel/Counter/Value"), "1/2");
    Screenshot("MissionRewardWindow");
    UseLanguage("ru");
    Screenshot("MissionRewardWindow_ru");
    UseLanguage("en");
    Press(rewards->ClaimButton());
    EXPECT_EQ(Label(*rewards, "Panel/Counter/Value"), "2/2");
    Press(rewards->ClaimButton());
    EXPECT_FALSE(rewards->GetNode().Find("Panel/Counter")->ActiveSelf()) << "all together";
    Press(rewards->ClaimButton());
    EXPECT_EQ(Open<game::MissionRewardWindow>(), nullptr);
    EXPECT_NE(Open<game::SelectMissionWindow>(), nullptr) << "the list comes back";

    // Claimed once only: a restart finds no mission and nothing more is paid.
    Boot(start + TimeSpan::FromHours(3));
    EXPECT_EQ(Main().GetCurrencyController()->HardCurrency().Value(),
              hardBefore + game::BigInteger(3));
    Main().GetGuiController()->ShowMissions();
    app->StepFrames(1);
    EXPECT_NE(Open<game::SelectMissionWindow>(), nullptr);
}

TEST_F(MissionsTest, TheBackKeyClosesTheMissionWindowsAndAnEmptyOneInvitesToPick) {
    Boot(start);
    Main().GetGuiController()->ShowMissionInfoWindow(nullptr);
    app->StepFrames(1);
    game::MissionInfoWindow* info = Open<game::MissionInfoWindow>();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->GetNode().Find("Panel/Empty")->ActiveSelf());
    EXPECT_FALSE(info->GetNode().Find("Panel/Mission")->ActiveSelf());
    Screenshot("MissionInfoWindowEmpty");
    app->GetInput().InjectBackKey();
    app->StepFrames(2);
    EXPECT_EQ(Open<game::MissionInfoWindow>(), nullptr);

    Main().GetGuiController()->ShowMissions();
    app->StepFrames(1);
    ASSERT_NE(Open<game::SelectMissionWindow>(), nullptr);
    app->GetInput().InjectBackKey();
    app->StepFrames(2);
    EXPECT_EQ(Open<game::SelectMissionWindow>(), nullptr);
    EXPECT_FALSE(Main().GetGuiController()->HasDialogWindows());
    EXPECT_FALSE(app->QuitRequested()) << "the back key closed the list only";
}

// The map carries the missions once the first planet's best creature reaches their level: the
// button, the running mission's time below it, and a badge once it has ended (the era panel's
// map button carries one too).
TEST_F(MissionsTest, TheMapShowsTheMissionsFromTheirLevelWithTheRunningTimeAndTheEndedBadge) {
    testing_support::SaveFinishedTutorial(store);
    Boot(start);
    Main().GetGuiController()->ShowUniverseMap();
    app->StepFrames(2);
    game::UniverseWindow* map = Open<game::UniverseWindow>();
    ASSERT_NE(map, nullptr);
    engine::Node& group = *map->GetNode().Find("Safe/Header/MissionGroup");
    EXPECT_FALSE(group.ActiveInHierarchy()) << "no missions at level 1";
    testing_support::TapWidget(*app, *map->GetNode().Find("Safe/Header/Close"));
    app->StepFrames(10);

    testing_support::ReachLevel(*app, Main(),
                                Main().GetDatabase()->MissionsData().OpenedCreatureLevelRequired());
    game::EraPanelView& eraPanel = *Open<game::EraPanelView>();
    testing_support::TapWidget(*app, eraPanel.MapButton().GetNode());
    app->StepFrames(10);
    ASSERT_TRUE(map->GetNode().ActiveInHierarchy());
    ASSERT_TRUE(group.ActiveInHierarchy()) << "the missions' level is reached";
    engine::Node& timer = *group.Find("Timer");
    engine::Node& badge = *group.Find("Missions/Badge");
    EXPECT_FALSE(timer.ActiveInHierarchy()) << "no mission runs";
    EXPECT_FALSE(badge.ActiveInHierarchy());

    testing_support::TapWidget(*app, *group.Find("Missions"));
    app->StepFrames(10);
    ASSERT_NE(Open<game::SelectMissionWindow>(), nullptr);
    EXPECT_FALSE(Main().GetGuiController()->HasDialogWindows()) << "the list is a window";
    testing_support::TapWidget(*app, Cards()[0]->SelectButton().GetNode());
    app->StepFrames(10);
    ASSERT_NE(Open<game::MissionInfoWindow>(), nullptr) << "the Scouting Trip runs";
    EXPECT_FALSE(Main().GetGuiController()->HasDialogWindows()) << "the mission is a window";
    app->GetInput().InjectBackKey();
    app->StepFrames(20);
    ASSERT_EQ(Open<game::MissionInfoWindow>(), nullptr);
    ASSERT_TRUE(timer.ActiveInHierarchy()) << "the running mission's time shows on the map";
    const std::string left = Label(*timer.GetComponent<game::MissionTimerControl>(), "Text");
    EXPECT_TRUE(left == "00h 30m 00s" || left == "00h 29m 59s") << left;
    EXPECT_FALSE(badge.ActiveInHierarchy()) << "it has not ended";
    for (const char* language : {"de", "ja", "en"}) {
        UseLanguage(language);
        Screenshot(std::string("UniverseWindowMissionRunning_") + language);
    }

    // Back two hours later: the mission has ended.
    Boot(start + TimeSpan::FromHours(2));
    game::EraPanelView& later = *Open<game::EraPanelView>();
    EXPECT_TRUE(later.MapButton().HasNotification()) << "the era panel's map button calls";
    testing_support::TapWidget(*app, later.MapButton().GetNode());
    app->StepFrames(10);
    map = Open<game::UniverseWindow>();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->GetNode().ActiveInHierarchy());
    EXPECT_TRUE(map->GetNode().Find("Safe/Header/MissionGroup/Missions/Badge")->ActiveInHierarchy())
        << "the ended mission waits to be collected";
    EXPECT_FALSE(map->GetNode().Find("Safe/Header/MissionGroup/Timer")->ActiveInHierarchy());
    for (const char* language : {"de", "ja", "en"}) {
        UseLanguage(language);
        Screenshot(std::string("UniverseWindowMissionEnded_") + language);
    }
}

TEST_F(MissionsTest, TheMapsMissionsButtonOpensTheListOverTheMap) {
    testing_support::SaveFinishedTutorial(store);
    Boot(start);
    testing_support::ReachLevel(*app, Main(),
                                Main().GetDatabase()->MissionsData().OpenedCreatureLevelRequired());
    Main().GetGuiController()->ShowUniverseMap();
    app->StepFrames(2);
    game::UniverseWindow* map = Open<game::UniverseWindow>();
    ASSERT_NE(map, nullptr);
    Press(ButtonAt(*map, "Safe/Header/MissionGroup/Missions"));
    ASSERT_NE(Open<game::SelectMissionWindow>(), nullptr) << "no mission runs: the list opens";
    Screenshot("UniverseWindowMissions");
    app->GetInput().InjectBackKey();
    app->StepFrames(2);
    EXPECT_EQ(Open<game::SelectMissionWindow>(), nullptr);
    EXPECT_NE(Open<game::UniverseWindow>(), nullptr) << "the back key closed the list, not the map";
}

}  // namespace
