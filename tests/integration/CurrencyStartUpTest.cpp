#include <gtest/gtest.h>

#include "engine/app/App.h"
#include "engine/scene/Scene.h"
#include "game/core/GameComponents.h"
#include "game/core/LastIngameTimeProvider.h"
#include "game/core/MainController.h"
#include "game/data/Database.h"
#include "game/economy/CurrencyController.h"
#include "game/economy/CurrencyControllerUpdater.h"
#include "platform/storage/InMemoryPreferenceStore.h"
#include "support/FakeUdpClient.h"
#include "support/HeadlessApp.h"

namespace {

// The whole game booted headless without network, as far as its balances and income go.
class CurrencyStartUpTest : public ::testing::Test {
protected:
    CurrencyStartUpTest() {
        game::LaunchOptions launch;
        launch.dataDirectory = HATCHVERSE_TEST_WORK_DIR;
        launch.preferenceStore = &store;
        launch.udpClient = &offline;
        game::RegisterGameComponents(app.Components(), launch);
        app.LoadScene("Scenes/Main");
    }

    game::MainController& Main() { return *app.GetScene().FindComponent<game::MainController>(); }

    template <typename Condition>
    bool StepUntil(Condition condition, int limit = 600) {
        for (int frame = 0; frame < limit; ++frame) {
            app.StepFrames(1);
            if (condition()) return true;
        }
        return false;
    }

    platform::InMemoryPreferenceStore store;
    testing_support::FakeUdpClient offline;
    engine::App app{testing_support::HeadlessOptions()};
};

TEST_F(CurrencyStartUpTest, TheIncomeRoutineStartsWithTheWorldAndFollowsPauseAndResume) {
    game::MainController& main = Main();
    ASSERT_TRUE(StepUntil([&] { return main.GetCurrencyController() != nullptr; }));
    EXPECT_EQ(main.GetCurrencyControllerUpdater(), nullptr) << "not before the world connects";
    game::CurrencyController& currency = *main.GetCurrencyController();
    const game::CurrencyData& spins = main.GetDatabase()->CurrencyDatas().GetCurrencyData("Spin");
    ASSERT_TRUE(spins.IsAutoRecoverable());
    EXPECT_EQ(currency.SpinCurrency().Value(), game::BigInteger(spins.MaxCount()))
        << "a new game starts with spins at their cap";

    ASSERT_TRUE(StepUntil([&] { return !main.IsLoading(); }));
    ASSERT_NE(main.GetCurrencyControllerUpdater(), nullptr);
    EXPECT_TRUE(main.GetCurrencyControllerUpdater()->IsRunning());

    // The running routine refills a spent spin once its interval has passed.
    currency.CurrencyDelta({"Spin", game::BigInteger(-1)});
    main.TimeProvider()->SetTime(main.TimeProvider()->Time() +
                                 spins.AutoRecoverableData()->RecoverInterval());
    app.StepFrames(1);
    EXPECT_EQ(currency.SpinCurrency().Value(), game::BigInteger(spins.MaxCount()));

    app.SetPaused(true);
    EXPECT_FALSE(main.GetCurrencyControllerUpdater()->IsRunning());
    app.SetPaused(false);
    EXPECT_TRUE(main.GetCurrencyControllerUpdater()->IsRunning());
}

}  // namespace
