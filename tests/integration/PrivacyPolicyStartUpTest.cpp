/*
 * Boots the whole game headed for a player's first start and drives it frame by frame through
 * pointer, key and button input, then checks what the player sees and what is left behind in the
 * store, the browser and the analytics files. The consent fixture starts with the privacy policy
 * not accepted, so its tests first wait for the loader or the policy window and accept before
 * going further. Analytics are judged by reading back JSON lines from the test's own data folder.
 * The last test boots a development run by hand, without that fixture, and expects no analytics
 * and no reminder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/MainController.h"
#include "game/app/ScreenProbe.h"
#include "game/app/StartUpContext.h"
#include "game/core/UserFlowController.h"
#include "game/gui/GuiController.h"
#include "game/gui/SimpleDialogWindow.h"
#include "game/services/IRateUsController.h"
#include "game/services/PrivacyPolicyWindow.h"
#include "game/services/RateUsWindow.h"
#include "game/states/GameStates.h"
#include "game/states/PrefsGameStatesProvider.h"
#include "support/BootedGameTest.h"

namespace {

// Tests run side by side: each has a folder named after it.
std::filesystem::path FreshFolder() {
    // The folder takes the test's name without its suite, so tests that call this need names that
    // differ across suites. It must be called while a test is current, which holds for a fixture's
    // constructor as well as a test body.
    const auto folder = std::filesystem::path(HATCHVERSE_TEST_WORK_DIR) /
                        ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Leftovers of an earlier run would be counted as lines written by this one.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// A player's first start, in a data folder of its own so the analytics files are this test's.
class PrivacyPolicyStartUpTest : public testing_support::BootedGameTest {
protected:
    // The folder is emptied while the base's arguments are evaluated, so before the game boots and
    // can write into it.
    PrivacyPolicyStartUpTest() : BootedGameTest(/*privacyPolicyAccepted=*/false, FreshFolder()) {}

    std::filesystem::path Analytics() { return Main().Options().dataDirectory / "analytics"; }
    // Reads one service's file afresh on each call, one JSON object per line. A file that does not
    // exist gives an empty list, while a line that is not valid JSON throws and fails the test.
    std::vector<nlohmann::json> Lines(const char* service) {
        std::vector<nlohmann::json> lines;
        std::ifstream input(Analytics() / service);
        for (std::string line; std::getline(input, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    // Sums the lines of the four services' files. Absent files count as zero, so this works before
    // anything has been written; a new service's file must be added here to be covered.
    std::size_t AnalyticsLineCount() {
        std::size_t count = 0;
        for (const char* service :
             {"gameplay.jsonl", "social.jsonl", "app.jsonl", "attribution.jsonl"})
            count += Lines(service).size();
        return count;
    }
    // Looks the window up anew on each call, so a null result is how the tests see that it is
    // closed.
    game::PrivacyPolicyWindow* Window() { return OpenView<game::PrivacyPolicyWindow>(); }
};

// The browser test touches where the probe says; the touch must land on the button.
TEST_F(PrivacyPolicyStartUpTest, ATouchWhereTheScreenProbeShowsTheAcceptButtonAccepts) {
    // One probe serves the whole test: made before the window is there, it must report the live
    // screen on each Describe.
    const game::ScreenProbe probe(app);
    ASSERT_GT(StepUntil([&] { return Window() != nullptr; }), 0);
    app.StepFrames(20);
    app.RenderFrame();
    const nlohmann::json seen = nlohmann::json::parse(probe.Describe());
    EXPECT_EQ(seen["screen"], nlohmann::json::array({540, 960}));
    EXPECT_FALSE(seen["loading"].get<bool>());
    // Fatal, because the next step indexes into the point.
    ASSERT_TRUE(seen["privacyAccept"].is_array()) << seen.dump();
    // The probe's points are y down, as a page's touches; the app's pointer is y up.
    const engine::Vector2 touch{seen["privacyAccept"][0].get<float>(),
                                960 - seen["privacyAccept"][1].get<float>()};
    // Down and up need a frame between them so that the press is seen before the release. For
    // example, a probe point of (270, 700) is touched at (270, 260).
    app.GetInput().InjectPointerDown(touch);
    app.StepFrames(1);
    app.GetInput().InjectPointerUp(touch);
    app.StepFrames(2);
    EXPECT_EQ(Window(), nullptr) << "accepted by the touch";
    EXPECT_EQ(*store.GetString("PrivacyPolicyStates"), R"({"_accepted":true})");
    EXPECT_TRUE(nlohmann::json::parse(probe.Describe())["privacyAccept"].is_null());
}

TEST_F(PrivacyPolicyStartUpTest,
       AFreshPlayerIsAskedAfterTheLoaderAndNothingIsReportedUntilAccepted) {
    ASSERT_GT(StepUntil([&] { return Main().Loader() == nullptr; }), 0);
    EXPECT_EQ(Window(), nullptr) << "not while the loader is shown";
    ASSERT_TRUE(store.HasKey("retention_notify_id")) << "the next day's reminder is scheduled";
    // The length stands for the form YYYY-MM-DDThh:mm:ss+hh:mm: 10 for the date, 1 for the T, 8
    // for the time and 6 for the offset make 25.
    EXPECT_EQ(store.GetString("retention_notify_interval")->size(), 25u)
        << "in ISO 8601 with offset";
    EXPECT_TRUE(store.HasKey("LocalNotifications")) << "the desktop keeps its schedule";
    app.StepFrames(2);
    ASSERT_NE(Window(), nullptr) << "right after the loader";
    EXPECT_EQ(
        Window()->GetNode().Find("Panel/Accept/Label")->GetComponent<engine::Text>()->GetText(),
        "Accept");
    Screenshot("PrivacyPolicyWindow", 20);

    app.GetInput().InjectBackKey();
    app.StepFrames(2);
    EXPECT_NE(Window(), nullptr) << "the back key does nothing here";
    EXPECT_EQ(app.GetScene().FindComponent<game::SimpleDialogWindow>(), nullptr)
        << "nor does it reach the exit question";
    Window()->PolicyButton().Press();
    app.StepFrames(1);
    EXPECT_NE(Window(), nullptr) << "a link leaves it open";
    Window()->TermsButton().Press();
    app.StepFrames(1);
    EXPECT_EQ(browser.opened, (std::vector<std::string>{"https://hatchverse.example/privacy",
                                                        "https://hatchverse.example/terms"}));

    // This milestone is reported while consent is still open; it must be held now and turn up in
    // the files after Accept.
    Main().Context()->world.userFlowController->TrySendUserFlowEvent("Level_1_2");
    // A pause and resume is another moment at which a service could report, so it is also tried
    // before consent.
    app.SetPaused(true);
    app.SetPaused(false);
    app.StepFrames(1);
    EXPECT_EQ(AnalyticsLineCount(), 0u) << "nothing is written before consent";

    Window()->AcceptButton().Press();
    app.StepFrames(2);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(*store.GetString("PrivacyPolicyStates"), R"({"_accepted":true})");

    // Boils each line down to its call, then its id and name where present, so a line with call
    // "event" and name "login" becomes "event login". File order is kept, so the comparisons below
    // check order and duplicates too.
    const auto calls = [&](const char* service) {
        std::vector<std::string> names;
        for (const auto& line : Lines(service)) {
            std::string name = line["call"];
            if (line.contains("id")) name += " " + line["id"].get<std::string>();
            if (line.contains("name")) name += " " + line["name"].get<std::string>();
            names.push_back(name);
            EXPECT_TRUE(line.contains("time"));
        }
        return names;
    };
    EXPECT_EQ(calls("gameplay.jsonl"),
              (std::vector<std::string>{"initialize", "design_event Level_1_2"}));
    EXPECT_EQ(calls("social.jsonl"), (std::vector<std::string>{"initialize", "activate_app"}));
    EXPECT_EQ(calls("app.jsonl"),
              (std::vector<std::string>{"collection", "event login", "event Initialize",
                                        "event Level_1_2"}));
    EXPECT_EQ(calls("attribution.jsonl"), (std::vector<std::string>{"connect", "event Level_1_2"}))
        << "the milestone held before consent goes out once, after it";
    // The first line is the connect call, as the comparison above expects.
    const auto connect = Lines("attribution.jsonl").front();
    EXPECT_EQ(connect["optIn"].size(), 6u);
    EXPECT_FALSE(connect["hasApiKey"]) << "no key is committed";
}

TEST_F(PrivacyPolicyStartUpTest, TheRatingAsksWhetherThePlayerLikesTheGameThenForStars) {
    ASSERT_GT(StepUntil([&] { return Main().Loader() == nullptr; }), 0);
    app.StepFrames(2);
    Window()->AcceptButton().Press();
    app.StepFrames(2);
    // The scene may still hand back a view already marked destroyed, so that counts as closed. The
    // lookup runs on each call because every StartRate is expected to bring up the question again.
    const auto question = [&]() -> game::SimpleDialogWindow* {
        auto* view = app.GetScene().FindComponent<game::SimpleDialogWindow>();
        return view != nullptr && !view->IsDestroyed() ? view : nullptr;
    };
    const auto stars = [&]() -> game::RateUsWindow* {
        auto* view = app.GetScene().FindComponent<game::RateUsWindow>();
        return view != nullptr && !view->IsDestroyed() ? view : nullptr;
    };
    game::IRateUsController& rating = *Main().Context()->services.rateUsController;

    rating.StartRate();
    app.StepFrames(1);
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(question()->GetNode().Find("Panel/Message")->GetComponent<engine::Text>()->GetText(),
              "Enjoying Hatchverse? Rate us!");
    Screenshot("LikeAppDialog", 20);
    app.GetInput().InjectBackKey();
    app.StepFrames(2);
    EXPECT_EQ(question(), nullptr) << "the back key answers no";
    EXPECT_EQ(stars(), nullptr);

    rating.StartRate();
    app.StepFrames(1);
    question()->GetNode().Find("Panel/Buttons/Yes")->GetComponent<engine::Button>()->Press();
    app.StepFrames(2);
    ASSERT_NE(stars(), nullptr) << "yes leads to the stars";
    EXPECT_FALSE(stars()->OkButton().Interactable()) << "no star chosen yet";
    // Stars are counted from zero, so 2 is the third star.
    stars()->PressStar(2);
    app.StepFrames(1);
    Screenshot("RateUsWindow", 20);
    stars()->OkButton().Press();
    app.StepFrames(2);
    EXPECT_EQ(stars(), nullptr) << "three stars only close it";
    EXPECT_TRUE(browser.opened.empty());
    EXPECT_FALSE(Main().GameStatesProvider()->States().Rated());

    rating.StartRate();
    app.StepFrames(1);
    question()->GetNode().Find("Panel/Buttons/Yes")->GetComponent<engine::Button>()->Press();
    app.StepFrames(2);
    // Index 3 is the fourth star, the rating that leads to the store.
    stars()->PressStar(3);
    stars()->OkButton().Press();
    app.StepFrames(2);
    // The whole list is compared, so the three-star round must have added nothing and this one
    // exactly one page.
    EXPECT_EQ(browser.opened,
              std::vector<std::string>{
                  "https://play.google.com/store/apps/details?id=com.hatchverse.game"})
        << "four stars open the store page";
    EXPECT_TRUE(nlohmann::json::parse(*store.GetString("GameStates"))["_rated"])
        << "and it is saved";
}

TEST(DevelopmentRunTest, ADevRunReportsNothingAndSchedulesNoReminder) {
    const std::filesystem::path folder = FreshFolder();
    testing_support::BootedGame game({.development = true, .dataDirectory = folder});
    ASSERT_TRUE(game.StepUntilStarted());
    game::MainController& main = game.Main();
    // The same milestone reaches the analytics files in an accepted normal run; here the call must
    // cope with there being no analytics manager.
    main.Context()->world.userFlowController->TrySendUserFlowEvent("Level_1_2");
    EXPECT_EQ(main.Context()->services.analyticsManager, nullptr);
    // The parent folder was just created empty, so a missing subfolder shows that this run wrote
    // no analytics.
    EXPECT_FALSE(std::filesystem::exists(folder / "analytics"));
    EXPECT_FALSE(game.store.HasKey("retention_notify_id"));
}

}  // namespace
