/*
 * Leaves six creatures of one kind alone for 1800 frames and watches for income texts, then taps
 * one creature and expects both coins and a text. The two halves share the booted game and the
 * FloatingTexts() count: it must stay at zero while creatures act unpaid, and rise after the paid
 * touch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/app/MainController.h"
#include "game/data/EraData.h"
#include "game/economy/CurrencyController.h"
#include "game/level/UnitView.h"
#include "game/screens/MoneyIncomeControl.h"
#include "game/world/EraController.h"
#include "game/world/PlanetController.h"
#include "game/world/UnitController.h"
#include "game/world/UniverseController.h"
#include "support/BootedGameTest.h"

namespace {

// A field left alone: its creatures wander and act, the income routine pays each second, and a
// floating "+coins" text rises only for a touch that was paid.
class IdleFieldIncomeTest : public testing_support::BootedGameTest {
protected:
    IdleFieldIncomeTest() : BootedGameTest(testing_support::BootOptions::ReturningPlayer()) {
        EXPECT_TRUE(StepUntilStarted());
    }

    int FloatingTexts() {
        int shown = 0;
        // Controls that sit in the scene but are switched off, themselves or through a parent, do
        // not count as shown.
        for (auto* control : app.GetScene().FindComponents<game::MoneyIncomeControl>())
            shown += control->GetNode().ActiveInHierarchy() ? 1 : 0;
        return shown;
    }
    game::BigInteger Coins() { return Main().GetCurrencyController()->SoftCurrency().Value(); }
};

TEST_F(IdleFieldIncomeTest, IdleActionsRaiseNoIncomeTextOnlyAPaidTouchDoes) {
    game::PlanetController& planet = Main().Universe()->CurrentPlanet();
    game::EraController& era = *planet.EraControllers().Value().front();
    const std::string kind = era.Data().UnitDataIds().front();
    for (int i = 0; i < 6; ++i) era.OpenBox(planet.AddUnit(kind));
    app.StepFrames(2);

    int idleActions = 0;
    // Holds one subscription for each creature until the test ends. The callbacks write to
    // idleActions by reference, which is declared earlier and therefore outlives them.
    std::vector<engine::Subscription> acting;
    for (game::UnitController* unit : era.Units())
        acting.push_back(unit->UnitAction.Subscribe(
            [&](game::UnitController&, bool paid) { idleActions += paid ? 0 : 1; }));
    int framesWithText = 0;
    // Looks after every single frame, so a text that flashes up for just one of the 1800 frames is
    // still counted.
    for (int frame = 0; frame < 30 * 60; ++frame) {
        app.StepFrames(1);
        framesWithText += FloatingTexts() > 0 ? 1 : 0;
    }
    // Without this check the zero below would also pass on a field where no creature did anything.
    ASSERT_GT(idleActions, 0) << "the creatures acted on their own";
    EXPECT_EQ(framesWithText, 0) << "no income text for income nobody was paid";

    // A touch pays its tap income, and that amount floats up.
    game::UnitView& touched = *ShownEra().Units().front();
    // Read again just before the tap, because the income routine has been paying during the idle
    // frames.
    const game::BigInteger before = Coins();
    Tap(Pixels(touched.Position()));
    EXPECT_GT(Coins(), before);
    EXPECT_GT(FloatingTexts(), 0);
}

}  // namespace
