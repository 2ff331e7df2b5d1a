/*
 * Boots a game whose store approves purchases, fills one era to its limit and buys the multiply
 * bonus. The bonus creatures must queue as waiting boxes, one box must enter after a merge, and
 * the remaining queue must come back after a reboot. The fixture's constructor steps through
 * start-up, so the test body begins on a running game. Its stages build on one another: reach the
 * level, fill, buy, merge, reboot.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/app/MainController.h"
#include "game/app/StartUpContext.h"
#include "game/data/EraData.h"
#include "game/data/MultiplyBonusOfferData.h"
#include "game/data/UnitData.h"
#include "game/gui/NoticeDialogWindow.h"
#include "game/offers/MultiplyBonusOfferWindow.h"
#include "game/offers/OffersController.h"
#include "game/states/PlanetState.h"
#include "game/world/EraController.h"
#include "game/world/PlanetController.h"
#include "game/world/UniverseController.h"
#include "support/BootedGameTest.h"
#include "support/ReachLevel.h"

namespace {

// A player who buys the multiply bonus (through the real purchase manager) while the field of
// its creature is full: nothing goes past the field's 16 places and nothing is lost.
class FullFieldRewardTest : public testing_support::BootedGameTest {
protected:
    FullFieldRewardTest()
        : BootedGameTest({.tutorial = testing_support::TutorialAtBoot::Done(),
                          .storeOutcome = platform::DesktopStoreOutcome::Approve}) {
        EXPECT_TRUE(StepUntilStarted());
    }

    game::PlanetController& Planet() { return Main().Universe()->CurrentPlanet(); }
    // Eggs are added to the creatures, so a bonus that slipped in as an egg would also break the
    // comparisons with the full field.
    int OnField(const game::EraController& era) {
        return static_cast<int>(era.Units().size() + era.Eggs().size());
    }
};

TEST_F(FullFieldRewardTest, AMultiplyBonusOnAFullFieldWaitsInBoxesThatLandAsPlacesFree) {
    const game::MultiplyBonusOfferData& offer =
        Main().Context()->offers.offersController->GetMultiplyBonusOfferData();
    const std::size_t count = static_cast<std::size_t>(offer.Count());
    testing_support::ReachLevel(app, Main(), offer.UnitNumber(),
                                testing_support::OpenedDialogs::LeaveOpen);
    // The offer numbers creatures from 1 and GetUnitId from 0, so creature number 5 is looked up
    // at index 4.
    const std::string bonusKind = *Planet().GetUnitId(offer.UnitNumber() - 1);
    game::EraController& era = *Planet().GetEraControllerContainsUnitData(bonusKind);
    const std::string filler = era.Data().UnitDataIds().front();
    while (era.CanSpawnUnit().Value()) era.OpenBox(Planet().AddUnit(filler));
    // The loop above ends when the era reports no room, so this is the measured limit, not a
    // written-in 16.
    const int full = OnField(era);

    // The offer opened when its creature was reached; new-creature windows stand before it.
    engine::Node* window = nullptr;
    // Stops as soon as the offer is found, so that no back press reaches the offer itself; eight
    // presses without it fail the assertion below.
    for (int i = 0; i < 8 && window == nullptr; ++i) {
        PressBack();
        window = Window<game::MultiplyBonusOfferWindow>();
    }
    ASSERT_NE(window, nullptr);
    Press(window, "Panel/Buy");
    app.StepFrames(2);
    EXPECT_EQ(OnField(era), full) << "no creature beyond the field's places";
    ASSERT_EQ(Planet().State().WaitingBoxes().size(), count);
    EXPECT_NE(Window<game::NoticeDialogWindow>(), nullptr) << "the player is told";
    Screenshot("BoxWaitsNotice");
    PressBack();

    // Two creatures merge: the freed place takes the first waiting box.
    const std::size_t units = era.Units().size();
    era.OfferCombine(*era.Units()[units - 2], *era.Units()[units - 1]);
    ASSERT_GT(StepUntil([&] { return Planet().State().WaitingBoxes().size() < count; }), 0);
    // The merge takes two creatures and gives one, and the box fills the gap: 16 - 2 + 1 + 1 is 16
    // again.
    EXPECT_EQ(OnField(era), full);
    EXPECT_EQ(era.Units().back()->Data().Id(), bonusKind);

    // The era reference belongs to the game before the reboot, so the checks after it go through
    // Planet() again.
    Reboot();
    ASSERT_TRUE(StepUntilStarted());
    EXPECT_EQ(Planet().State().WaitingBoxes().size(), count - 1)
        << "the boxes still waiting are saved";
}

}  // namespace
