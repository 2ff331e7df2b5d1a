#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "game/app/MainController.h"
#include "game/data/EraData.h"
#include "game/data/PlanetData.h"
#include "game/economy/CurrencyController.h"
#include "game/gui/SimpleDialogWindow.h"
#include "game/states/PlanetState.h"
#include "game/states/PrefsGameStatesProvider.h"
#include "game/store/PiggyBankWindow.h"
#include "game/world/EraController.h"
#include "game/world/PlanetController.h"
#include "game/world/UniverseController.h"
#include "support/BootedGameTest.h"
#include "support/NtpReply.h"

namespace {

using game::BigInteger;
using game::DateTime;
using game::TimeSpan;

struct VideoCase {
    const char* name;
    platform::DesktopAdsOutcome outcome;
    int paidTimes;  // how many times the offline amount the player gets for "take x2"
};

// A player who comes back after three hours: the piggy bank opens at start, over the field,
// and the real ad mediation plays its video as the case says.
class PiggyBankReturnTest : public testing_support::BootedGameTest,
                            public ::testing::WithParamInterface<VideoCase> {
protected:
    PiggyBankReturnTest()
        : BootedGameTest({.tutorial = testing_support::TutorialAtBoot::Done(),
                          .adsOutcome = GetParam().outcome}) {
        EXPECT_TRUE(StepUntilStarted());
        // The piggy bank is bought and a creature earns on the field.
        game::PlanetController& planet = Main().Universe()->CurrentPlanet();
        planet.State()
            .GetUpgradeState(planet.Data().PiggyBankUpgradeData().Id())
            .IncrementUpgradeLevel();
        game::EraController& era = *planet.EraControllers().Value().front();
        era.OpenBox(planet.AddUnit(era.Data().UnitDataIds().back()));
        Main().GameStatesProvider()->Save();
        network.reply = testing_support::NtpReply(DateTime::UtcNow() + TimeSpan::FromHours(3));
        Reboot();
        EXPECT_TRUE(StepUntilStarted());
        app.StepFrames(2);
    }

    engine::Node* PiggyBank() { return Window<game::PiggyBankWindow>(); }
    BigInteger Coins() { return Main().GetCurrencyController()->SoftCurrency().Value(); }
};

TEST_P(PiggyBankReturnTest, TheBackKeyLeavesThePiggyBankAndTakeX2PaysAtLeastThePlainAmount) {
    ASSERT_NE(PiggyBank(), nullptr) << "the time away is offered at start";
    // The amount for three hours, capped by the piggy bank's level.
    const BigInteger amount = Main().Universe()->GetOfflineAmount(TimeSpan::FromHours(3));
    ASSERT_GT(amount, BigInteger(0));

    PressBack();
    EXPECT_NE(PiggyBank(), nullptr) << "the back key does nothing over the piggy bank";
    EXPECT_EQ(Window<game::SimpleDialogWindow>(), nullptr) << "and does not ask whether to quit";

    const BigInteger before = Coins();
    engine::Node* x2 = PiggyBank()->Find("Panel/ClaimX2");
    ASSERT_NE(x2, nullptr);
    ASSERT_TRUE(x2->ActiveSelf()) << "a video is ready";
    Press(PiggyBank(), "Panel/ClaimX2");
    ASSERT_GT(StepUntil([&] { return PiggyBank() == nullptr; }, 60 * 60), 0)
        << "the piggy bank closes with the video";
    // Income may have ticked meanwhile: it is a few coins, far below the offline amount.
    const BigInteger paid = Coins() - before;
    EXPECT_GE(paid, amount * BigInteger(GetParam().paidTimes));
    EXPECT_LT(paid, amount * BigInteger(GetParam().paidTimes + 1));

    // With the piggy bank gone, the back key asks whether to quit.
    PressBack();
    EXPECT_NE(Window<game::SimpleDialogWindow>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Videos, PiggyBankReturnTest,
    ::testing::Values(VideoCase{"Skipped", platform::DesktopAdsOutcome::Skip, 1},
                      VideoCase{"Failed", platform::DesktopAdsOutcome::Fail, 1},
                      VideoCase{"Watched", platform::DesktopAdsOutcome::Watch, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
