/*
 * Follows the income routine of the booted game through loading, pause, resume and a hidden view.
 * The tests step frames until the wanted object or state appears, then compare the spin balance
 * and the in-game clock with what the routine should have done. The order matters: the currency
 * controller comes first, and its updater exists once loading has ended.
 */
#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include "engine/app/App.h"
#include "engine/core/ScopedLogCapture.h"
#include "engine/scene/Scene.h"
#include "game/app/MainController.h"
#include "game/data/Database.h"
#include "game/economy/CurrencyController.h"
#include "game/economy/CurrencyControllerUpdater.h"
#include "game/time/LastIngameTimeProvider.h"
#include "support/BootedGameTest.h"

namespace {

// The booted game, as far as its balances and income go.
class CurrencyStartUpTest : public testing_support::BootedGameTest {};

TEST_F(CurrencyStartUpTest, TheIncomeRoutineStartsWithTheWorldAndFollowsPauseAndResume) {
    game::MainController& main = Main();
    ASSERT_GT(StepUntil([&] { return main.GetCurrencyController() != nullptr; }), 0);
    EXPECT_EQ(main.GetCurrencyControllerUpdater(), nullptr) << "not before the world connects";
    game::CurrencyController& currency = *main.GetCurrencyController();
    // The cap and the interval are read from the database, so the test holds when the game's
    // numbers are tuned.
    const game::CurrencyData& spins = main.GetDatabase()->CurrencyDatas().GetCurrencyData("Spin");
    ASSERT_TRUE(spins.IsAutoRecoverable());
    EXPECT_EQ(currency.SpinCurrency().Value(), game::BigInteger(spins.MaxCount()))
        << "a new game starts with spins at their cap";

    ASSERT_GT(StepUntil([&] { return !main.IsLoading(); }), 0);
    ASSERT_NE(main.GetCurrencyControllerUpdater(), nullptr);
    EXPECT_TRUE(main.GetCurrencyControllerUpdater()->IsRunning());

    // The running routine refills a spent spin once its interval has passed.
    currency.CurrencyDelta({"Spin", game::BigInteger(-1)});
    // The clock is moved by exactly one recovery interval instead of stepping frames for that
    // long; the single frame after it lets the routine notice.
    main.TimeProvider()->SetTime(main.TimeProvider()->Time() +
                                 spins.AutoRecoverableData()->RecoverInterval());
    app.StepFrames(1);
    EXPECT_EQ(currency.SpinCurrency().Value(), game::BigInteger(spins.MaxCount()));

    app.SetPaused(true);
    EXPECT_FALSE(main.GetCurrencyControllerUpdater()->IsRunning());
    app.SetPaused(false);
    EXPECT_TRUE(main.GetCurrencyControllerUpdater()->IsRunning());
}

// A browser's hidden tab runs no frame: the pause and the resume come from the page at once.
TEST_F(CurrencyStartUpTest, AHiddenViewStopsTheIncomeAndTheResumeCountsTheTimeAway) {
    // Set up before anything is logged, since the resume message is looked up in it at the end.
    engine::ScopedLogCapture capture;
    game::MainController& main = Main();
    ASSERT_GT(StepUntil([&] { return !main.IsLoading(); }), 0);
    app.StepFrames(1);
    const game::DateTime before = main.TimeProvider()->Time();
    app.SetViewHidden(true, app.GetTime().RealTimeSinceStartup());
    EXPECT_FALSE(main.GetCurrencyControllerUpdater()->IsRunning());
    EXPECT_TRUE(store.IsSaved()) << "what was asked is written as the view goes";
    // 30 * 60 is 1800 frames, which at 60 frames a second gives the 30.0 s that the log line and
    // the clock check expect.
    app.StepFrames(30 * 60);  // half a minute away: real time passes, no frame runs
    EXPECT_EQ(main.TimeProvider()->Time(), before) << "no income tick while hidden";
    app.SetViewHidden(false, app.GetTime().RealTimeSinceStartup());
    EXPECT_TRUE(main.GetCurrencyControllerUpdater()->IsRunning());
    EXPECT_TRUE(capture.Contains(spdlog::level::info, "Resumed after 30.0 s in the background"));
    // Counting the time away a second time, in the first frame or tick after the resume, would
    // give about 60 s and fall outside the tolerance.
    EXPECT_NEAR((main.TimeProvider()->Time() - before).TotalSeconds(), 30.0, 0.1)
        << "the in-game clock moves over the time away once";
}

}  // namespace
