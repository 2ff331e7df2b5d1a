/*
 * Follows one creature's price through a sale that starts and ends while the shop stays open. At
 * each stage the price from the planet controller is compared with the label on the row, and a
 * press on that price has to take exactly this amount from the coins. The order matters: the first
 * purchase is made during the sale, then the clock is moved past its end and the second is made at
 * full price.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "game/app/MainController.h"
#include "game/data/BoosterTypes.h"
#include "game/economy/BoosterController.h"
#include "game/economy/CurrencyController.h"
#include "game/gui/GuiController.h"
#include "game/screens/CreatureControl.h"
#include "game/screens/CreaturesWindowView.h"
#include "game/screens/PlanetWindows.h"
#include "game/states/PlanetState.h"
#include "game/time/LastIngameTimeProvider.h"
#include "game/world/EraController.h"
#include "game/world/PlanetController.h"
#include "game/world/UniverseController.h"
#include "support/BootedGameTest.h"
#include "support/ReachLevel.h"

namespace {

using game::BigInteger;
using game::TimeSpan;

// A player who keeps the creatures shop open while the creature sale starts and ends: the rows
// follow the real booster, and a press on a price pays what the row shows.
class ShopSaleJourneyTest : public testing_support::BootedGameTest {
protected:
    ShopSaleJourneyTest() : BootedGameTest(testing_support::BootOptions::ReturningPlayer()) {
        EXPECT_TRUE(StepUntilStarted());
    }

    game::PlanetController& Planet() { return Main().Universe()->CurrentPlanet(); }
    game::BoosterController& Sale() {
        return Main().Universe()->GetBoosterController(game::BoosterTypes::CreaturesSale_25);
    }
    BigInteger Coins() { return Main().GetCurrencyController()->SoftCurrency().Value(); }
    // The ids stand in row order with the newest creature last, which NewestRow() and the test
    // both rely on.
    const std::vector<std::string>& RowIds() {
        return Main().GetGuiController()->GetPlanetWindows()->CreaturesWindow().RowUnitIds();
    }
    // The newest buyable creature's row, in sight when the shop opens.
    game::CreatureControl& NewestRow() {
        game::CreaturesWindowView* shop = app.GetScene().FindComponent<game::CreaturesWindowView>();
        EXPECT_NE(shop, nullptr);
        game::CreatureControl* row =
            shop != nullptr ? shop->VisibleControl(RowIds().size() - 1) : nullptr;
        EXPECT_NE(row, nullptr) << "the newest creature's row is in sight";
        return *row;
    }
    // The row is looked up again for each reading, so the text comes from the control now on
    // screen.
    std::string ShownPrice() { return Label(&NewestRow().GetNode(), "Prices/Soft/Label"); }
    BigInteger PriceNow(const std::string& id) { return Planet().GetUnitSoftPrice(id).Value; }
    // Moves the game's clock by a span from its present time, so no real waiting is needed. The
    // two frames let the sale and the open rows take notice.
    void MoveClock(TimeSpan span) {
        game::LastIngameTimeProvider& clock = *Main().TimeProvider();
        clock.SetTime(clock.Time() + span);
        app.StepFrames(2);
    }
};

TEST_F(ShopSaleJourneyTest, ASaleStartingAndEndingWhileTheShopIsOpenShowsAndChargesOnePrice) {
    testing_support::ReachLevel(app, Main(), 10);
    // Enough coins for both purchases, so a refused payment cannot be mistaken for a wrong price.
    Main().GetCurrencyController()->CurrencyDelta({"Soft", BigInteger(1000000)});
    Main().GetGuiController()->ShowCreaturesShop();
    app.StepFrames(2);
    // A copy, because RowIds() refers to the view's own list, which may change while the id is
    // still needed.
    const std::string id = RowIds().back();
    const BigInteger fullPrice = PriceNow(id);
    // At 20 the sale price is 15, a cut that still shows in whole coins.
    ASSERT_GE(fullPrice, BigInteger(20)) << "a price the sale visibly cuts";
    ASSERT_EQ(ShownPrice(), fullPrice.ToString());

    // A sale won while the shop is open (a reward of the real booster).
    Sale().AppendTime(TimeSpan::FromSeconds(5));
    app.StepFrames(2);
    const BigInteger salePrice = PriceNow(id);
    // The multiplication comes first because these are whole numbers: 20 * 75 / 100 is 15, while
    // 75 / 100 alone would be 0.
    ASSERT_EQ(salePrice, fullPrice * BigInteger(75) / BigInteger(100));
    EXPECT_EQ(ShownPrice(), salePrice.ToString()) << "the rows follow the sale as it starts";

    BigInteger before = Coins();
    Press(&NewestRow().GetNode(), "Prices/Soft");
    // Read straight after the press with no frame between, so the payment has to happen within the
    // press.
    EXPECT_EQ(Coins(), before - salePrice) << "the sale price on screen is paid";
    // Asked again, since the purchase may have changed the price of the next one.
    const BigInteger secondSalePrice = PriceNow(id);
    EXPECT_EQ(ShownPrice(), secondSalePrice.ToString());

    // The sale runs out with the shop still open.
    MoveClock(TimeSpan::FromSeconds(6));
    // The clock went six seconds ahead and the sale had five, so nothing of it may be left.
    ASSERT_FALSE(Sale().TimeLeftMoreThenZero());
    const BigInteger afterSalePrice = PriceNow(id);
    ASSERT_GT(afterSalePrice, secondSalePrice);
    EXPECT_EQ(ShownPrice(), afterSalePrice.ToString()) << "and as it ends";
    before = Coins();
    Press(&NewestRow().GetNode(), "Prices/Soft");
    EXPECT_EQ(Coins(), before - afterSalePrice) << "the full price on screen is paid";
    // Two presses made two purchases of the same creature, so neither was lost or counted twice.
    EXPECT_EQ(Planet().State().GetSoftCurrencyUnitBuyedCount(id), 2);
}

}  // namespace
