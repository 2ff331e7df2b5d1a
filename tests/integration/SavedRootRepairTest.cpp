/*
 * Boots the game on hand-written saved progress with a fault in it and checks what is kept, what
 * is logged and what the player is told. The faulty text goes into the store before the boot,
 * because it is read while the game starts.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/ScopedLogCapture.h"
#include "game/app/MainController.h"
#include "game/data/Database.h"
#include "game/data/PlanetData.h"
#include "game/economy/CurrencyController.h"
#include "game/gui/NoticeDialogWindow.h"
#include "game/world/PlanetController.h"
#include "game/world/UniverseController.h"
#include "support/BootedGameTest.h"

namespace {

// A returning player whose saved progress has a fault in it: the game keeps what it can and
// says so when it could not.
class SavedRootRepairTest : public testing_support::BootedGameTest {
protected:
    SavedRootRepairTest()
        : BootedGameTest(
              {.tutorial = testing_support::TutorialAtBoot::Done(), .bootAtOnce = false}) {}

    void Start(const std::string& gameStates) {
        store.SetString("GameStates", gameStates);
        Boot();
        ASSERT_TRUE(StepUntilStarted());
        app.StepFrames(2);
    }
};

TEST_F(SavedRootRepairTest, ASelectedPlanetThePlayerDoesNotOwnSelectsTheFirstAndKeepsTheRest) {
    // Created before the start, so that it catches warnings logged while the save is loaded.
    engine::ScopedLogCapture log;
    Start(R"({"_planetStates":[{"_dataId":"Planet_Terra","_eraStates":[{"_dataId":"Era_Ocean"}],)"
          R"("_wasOpened":true}],"_selectedPlanetDataId":"Planet_Moonvale",)"
          R"("_currencyStates":{"_currencyDictionary":{"_keys":["Soft"],"_values":[)"
          R"({"_value":{"_valueStr":"5000"}}]}}})");
    EXPECT_EQ(Main().Universe()->SelectedPlanetId(), "Planet_Terra");
    // At least 5000, as income may already have been added in the frames stepped by Start.
    EXPECT_GE(Main().GetCurrencyController()->SoftCurrency().Value(), game::BigInteger(5000))
        << "the rest of the progress stays";
    EXPECT_TRUE(log.Contains(spdlog::level::warn,
                             "The saved \"GameStates\" holds the selected planet "
                             "\"Planet_Moonvale\" (not among the player's planets), which the "
                             "game cannot use; it is left out"))
        << "with a warning";
    EXPECT_EQ(Window<game::NoticeDialogWindow>(), nullptr) << "nothing was lost";
}

TEST_F(SavedRootRepairTest, AProgressThatHadToBeStartedAnewIsToldToThePlayer) {
    Start("{not json");
    engine::Node* notice = Window<game::NoticeDialogWindow>();
    ASSERT_NE(notice, nullptr);
    // The text that could not be parsed is kept unchanged under a second key, while the game goes
    // on with new progress.
    EXPECT_EQ(store.GetString("GameStates.unreadable"), "{not json");
}

}  // namespace
