/*
 * Drives the settings window of a booted game through its own buttons and the back key, then looks
 * for the effect in the saved JSON, the audio device, the label texts, the opened pages and the
 * quit flag. The fixture waits out the start-up, and its helpers look up the open window, the
 * question dialog and the stored settings afresh at each call. A switch is checked right after its
 * press, while opening, closing and a change of label texts are checked after stepped frames. A
 * restart or a reset replaces the main controller, so the tests fetch it again through Main()
 * afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundSource.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/MainController.h"
#include "game/app/StartUpContext.h"
#include "game/data/Database.h"
#include "game/data/LocalizationData.h"
#include "game/data/SocialNetworksData.h"
#include "game/foundation/CurrencyValue.h"
#include "game/gui/GuiController.h"
#include "game/gui/SimpleDialogWindow.h"
#include "game/level/InputController.h"
#include "game/services/AudioManager.h"
#include "game/services/SettingsToggleControl.h"
#include "game/services/SettingsWindow.h"
#include "game/services/SettingsWindowController.h"
#include "game/services/SocialNetworkButton.h"
#include "game/states/CurrencyState.h"
#include "game/states/CurrencyStates.h"
#include "game/states/GameStates.h"
#include "game/states/PrefsGameStatesProvider.h"
#include "game/states/PrefsSettingsStatesProvider.h"
#include "support/BootedGameTest.h"

namespace {

// The settings window in the booted game, opened through the facade as the top panel opens it.
class SettingsWindowTest : public testing_support::BootedGameTest {
protected:
    SettingsWindowTest() {
        // The ASSERT macros return from the function and so cannot be used in a constructor. A
        // failed start-up is recorded here and the test body still runs.
        EXPECT_GT(StepUntil([&] { return Main().Loader() == nullptr; }), 0) << "start-up ends";
        app.StepFrames(60);  // the loader has faded out
    }

    // Steps one frame before looking, and returns null if the window is not open by then. Fetch
    // the pointer again after the window has closed: a reopened window need not be the same
    // object.
    game::SettingsWindow* Open() {
        Main().GetGuiController()->ShowSettingsWindow();
        app.StepFrames(1);
        return Window();
    }
    // Null when no such view is open, which is how the tests see that a window has closed.
    game::SettingsWindow* Window() { return OpenView<game::SettingsWindow>(); }
    game::SimpleDialogWindow* Question() { return OpenView<game::SimpleDialogWindow>(); }
    // Parses the text in the store instead of asking the live states, so it shows what was really
    // written. The settings must have been saved before the call, because the result of the lookup
    // is dereferenced.
    nlohmann::json SavedSettings() {
        return nlohmann::json::parse(*store.GetString(game::PrefsSettingsStatesProvider::Key));
    }
    // Presses and lets the press be handled.
    void PressAndStep(engine::Node& root, const char* path) {
        Press(root, path);
        app.StepFrames(1);
    }
};

TEST_F(SettingsWindowTest, EachSwitchIsSavedAtOnceAndObeyed) {
    game::SettingsWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->MusicToggle().Value()) << "a fresh player has everything on";
    EXPECT_EQ(Label(window->GetNode(), "Panel/Music/Switch/State"), "ON");
    Screenshot("SettingsWindow", 20);

    // Music has to be playing first, otherwise the mute checked below would say little about what
    // the player hears.
    ASSERT_TRUE(app.Audio().IsMusicPlaying()) << "the music started with the game";
    window->MusicToggle().Press();
    // No frame is stepped between the press and this read, so the save has to happen within the
    // press itself. A key missing from the JSON would give null, whose conversion to bool throws,
    // so an unsaved switch cannot pass as one that is off.
    EXPECT_FALSE(SavedSettings()["_musicEnabled"]);
    EXPECT_TRUE(app.Audio().MusicMuted());
    EXPECT_EQ(Label(window->GetNode(), "Panel/Music/Switch/State"), "OFF");

    window->SoundsToggle().Press();
    EXPECT_FALSE(SavedSettings()["_soundsEnabled"]);
    // The loop is started after the switch was turned off, so the setting has to reach sounds that
    // begin later.
    EXPECT_TRUE(Main().Context()->services.audioManager->StartChestSlotsLoop().Mute());

    window->VibrationToggle().Press();
    EXPECT_FALSE(SavedSettings()["_vibrationEnabled"]);
    // The switches share one saved object with the language, which their presses must leave alone.
    // The key has to be spelled exactly as it is stored: another spelling would yield null, which
    // is not equal to "en".
    EXPECT_TRUE(SavedSettings()["_selectedLaunguage"] == "en");

    EXPECT_TRUE(window->MergeHintToggle().Value()) << "the merge hint is on at first";
    window->MergeHintToggle().Press();
    EXPECT_FALSE(SavedSettings()["_mergeHintEnabled"]);
    // The live state is checked beside the saved one, since the two could drift apart if a press
    // updated only one of them.
    EXPECT_FALSE(Main().SettingsStatesProvider()->States().MergeHintEnabled().Value());

    app.GetInput().InjectBackKey();
    app.StepFrames(2);
    EXPECT_EQ(Window(), nullptr) << "the back key closes it";
    window = Open();
    EXPECT_FALSE(window->MusicToggle().Value()) << "it opens again on the saved switches";
    EXPECT_FALSE(window->SoundsToggle().Value());
    EXPECT_FALSE(window->VibrationToggle().Value());
    EXPECT_FALSE(window->MergeHintToggle().Value());

    // The window pointer is not used past this point, and the provider is fetched from the new
    // controller, so the value read below comes from the restarted game.
    Reboot();
    ASSERT_TRUE(StepUntilStarted());
    EXPECT_FALSE(Main().SettingsStatesProvider()->States().MergeHintEnabled().Value())
        << "the switch survives a restart";
}

TEST_F(SettingsWindowTest, TheLanguageButtonCyclesThroughEveryShippedLanguageAndTheScreenReTexts) {
    game::SettingsWindow* window = Open();
    const std::vector<std::string>& languages =
        Main().GetDatabase()->LocalizationData().Languages();
    // With a single language the first and the last title would be the same entry, and the two
    // title checks at the end would contradict each other.
    ASSERT_GE(languages.size(), 2u);
    EXPECT_EQ(Label(window->GetNode(), "Panel/TitleBar/Ribbon/Title"), "Settings");
    std::vector<std::string> visited;
    std::vector<std::string> titles;
    for (std::size_t press = 0; press < languages.size(); ++press) {
        window->LanguageButton().Press();
        // The labels are read only after a frame, which gives the open window time to change its
        // texts.
        app.StepFrames(1);
        visited.push_back(SavedSettings()["_selectedLaunguage"]);
        titles.push_back(Label(window->GetNode(), "Panel/TitleBar/Ribbon/Title"));
        // The saved code is also the name of the language file, so a listed code without its JSON
        // fails here.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(HATCHVERSE_RESOURCES_DIR) /
                                            "Localization/Android" / (visited.back() + ".json")))
            << visited.back() << " is shipped";
    }
    // The game starts on the first language, so press number k lands on index k and the last press
    // wraps to index 0. For a list of en and ru, two presses visit ru and then en.
    std::vector<std::string> expected(languages.begin() + 1, languages.end());
    expected.push_back(languages.front());
    EXPECT_EQ(visited, expected) << "every language in order, then the first again";
    EXPECT_EQ(titles.front(), "Настройки") << "the open window re-texts at once";
    EXPECT_EQ(titles.back(), "Settings");

    // The loop ended on the first language, so one more press leads to the second. It must be ru,
    // because the texts compared below are Russian.
    window->LanguageButton().Press();
    app.StepFrames(1);
    ASSERT_EQ(SavedSettings()["_selectedLaunguage"], "ru");
    EXPECT_EQ(Label(window->GetNode(), "Panel/Music/Label"), "Музыка");
    EXPECT_EQ(Label(window->GetNode(), "Panel/Music/Switch/State"), "ВКЛ");
    EXPECT_EQ(Label(window->GetNode(), "Panel/Language/Button/Label"), "Русский");
    Screenshot("SettingsWindow_ru", 20);
}

TEST_F(SettingsWindowTest, ResetAsksFirstThenStartsANewGameAndKeepsTheSettings) {
    // Used only before the reset. Later reads go through Main() again, since the reset brings a
    // new controller with its own states.
    game::GameStates* states = &Main().GameStatesProvider()->States();
    states->GetCurrencyStates().GetCurrencyState(game::CurrencyKeys::Soft).SetValue(5000);
    Main().GameStatesProvider()->Save();
    // Plain marker texts put straight into the store. The checks after the reset only ask that
    // they are gone, so the new game may leave the keys out or write states of its own.
    store.SetString("Tutorial", "played tutorial");
    store.SetString("MissionsStates", "running mission");
    game::SettingsWindow* window = Open();
    // Turned off so that the kept settings differ from those of a fresh player, who has music on.
    // Otherwise settings that were wiped and settings that were kept would look the same at the
    // end.
    window->MusicToggle().Press();

    PressAndStep(window->GetNode(), "Panel/Reset");
    ASSERT_NE(Question(), nullptr) << "the reset asks";
    EXPECT_EQ(Label(Question()->GetNode(), "Panel/Message"),
              "Reset all progress? This cannot be undone.");
    EXPECT_FALSE(Question()->GetNode().Find("Panel/Buttons/Yes")->ActiveSelf());
    EXPECT_TRUE(Question()->GetNode().Find("Panel/Buttons/DestructiveYes")->ActiveSelf())
        << "a yes that cannot be undone is the red one";
    Screenshot("ResetProgressDialog", 20);
    app.GetInput().InjectBackKey();
    app.StepFrames(2);
    EXPECT_EQ(Question(), nullptr) << "the back key answers no";
    // The same window pointer is pressed again below, which works only because the settings window
    // stayed open under the question.
    ASSERT_NE(Window(), nullptr) << "and leaves the settings open";
    PressAndStep(window->GetNode(), "Panel/Reset");
    PressAndStep(Question()->GetNode(), "Panel/Buttons/No");
    // By now the question has been refused twice, by the back key and by the No button, and
    // neither may touch the 5000 coins.
    EXPECT_EQ(Main()
                  .GameStatesProvider()
                  ->States()
                  .GetCurrencyStates()
                  .GetCurrencyState(game::CurrencyKeys::Soft)
                  .Value(),
              game::BigInteger(5000));

    PressAndStep(window->GetNode(), "Panel/Reset");
    // The address of the running controller is the mark that tells the old game from the new one.
    game::MainController* before = &Main();
    PressAndStep(Question()->GetNode(), "Panel/Buttons/DestructiveYes");
    // Waits until another controller is in place and has finished loading. Main() is asked anew on
    // each pass, and the limit of 900 frames lets a reset that never happens end at the assert
    // below instead of hanging.
    for (int frame = 0; frame < 900 && (&Main() == before || Main().IsLoading()); ++frame)
        app.StepFrames(1);
    ASSERT_NE(&Main(), before) << "the game started over";
    EXPECT_EQ(Main()
                  .GameStatesProvider()
                  ->States()
                  .GetCurrencyStates()
                  .GetCurrencyState(game::CurrencyKeys::Soft)
                  .Value(),
              game::BigInteger(0));
    EXPECT_NE(store.GetString("Tutorial"), "played tutorial");
    EXPECT_NE(store.GetString("MissionsStates"), "running mission");
    EXPECT_FALSE(SavedSettings()["_musicEnabled"]) << "the settings stay";
    // Only the presence of the key is checked, so a value written again by the new game would pass
    // too.
    EXPECT_TRUE(store.HasKey("PrivacyPolicyStates"));
}

TEST_F(SettingsWindowTest, TheBackKeyWithNothingOpenAsksToLeaveAndYesQuits) {
    // No window is opened first, so the key press has nothing to close and leads to the question
    // instead.
    app.GetInput().InjectBackKey();
    app.StepFrames(1);
    ASSERT_NE(Question(), nullptr);
    EXPECT_EQ(Label(Question()->GetNode(), "Panel/Message"),
              "Leave the game? Your creatures will be waiting for you.");
    EXPECT_TRUE(Question()->GetNode().Find("Panel/Buttons/Yes")->ActiveSelf());
    EXPECT_FALSE(Question()->GetNode().Find("Panel/Buttons/DestructiveYes")->ActiveSelf())
        << "leaving the game is no loss";
    Screenshot("ExitDialog", 20);
    // Asking alone must not quit. Without this check, the one after the press could pass on a flag
    // set earlier.
    EXPECT_FALSE(app.QuitRequested());
    PressAndStep(Question()->GetNode(), "Panel/Buttons/Yes");
    EXPECT_TRUE(app.QuitRequested());
}

TEST_F(SettingsWindowTest, ThePrivacyPolicyButtonOpensThePolicyPage) {
    game::SettingsWindow* window = Open();
    window->PrivacyPolicyButton().Press();
    app.StepFrames(1);
    // The whole list is compared, so a page opened twice would fail as well as a wrong one.
    EXPECT_EQ(browser.opened, std::vector<std::string>{"https://hatchverse.example/privacy"});
    EXPECT_NE(Window(), nullptr);
}

TEST_F(SettingsWindowTest, SocialButtonsFollowTheLanguageOfTheStartAndOpenTheirPages) {
    // One network for each of two languages, so a start in English should show one button. The
    // data is declared before the controller that is given its address, and is therefore destroyed
    // after it.
    const game::SocialNetworksData networks({
        {"https://social.example/hatchverse", "UiGear", {"en"}},
        {"https://social.example/ru/hatchverse", "UiStar", {"ru"}},
    });
    const game::StartUpContext& context = *Main().Context();
    // A controller of the test's own, so that the networks and the language of the start can be
    // chosen here.
    game::SettingsWindowController controller(*Main().GetGuiController(),
                                              *context.services.resetProgressDialogWindowController,
                                              Main().GetInputController()->CancelStack(), Main(),
                                              browser, "https://hatchverse.example/privacy");
    // The last value is the language of the start. It is passed apart from the settings provider,
    // whose language changes when the button is pressed.
    controller.LoadModel({context.states.settingsStatesProvider,
                          &Main().GetDatabase()->LocalizationData(), &networks, "en"});
    // Counts the buttons in the entire scene, so no earlier window may still be there when it is
    // called.
    const auto openAndCount = [&] {
        Main().GetGuiController()->Open<game::SettingsWindow>(controller);
        app.StepFrames(1);
        return app.GetScene().FindComponents<game::SocialNetworkButton>().size();
    };
    EXPECT_EQ(openAndCount(), 1u);
    app.GetScene().FindComponent<game::SocialNetworkButton>()->Press();
    EXPECT_EQ(browser.opened, std::vector<std::string>{"https://social.example/hatchverse"});
    Window()->LanguageButton().Press();
    app.StepFrames(1);
    // The first window has to be gone before the second count, or its button would be counted
    // along with the new one.
    controller.Close();
    app.StepFrames(1);
    EXPECT_EQ(openAndCount(), 1u) << "the start's language still chooses the links";
    // Still the single page from the first press: neither the language change nor the reopening
    // opened another.
    EXPECT_EQ(browser.opened.size(), 1u);
}

}  // namespace
