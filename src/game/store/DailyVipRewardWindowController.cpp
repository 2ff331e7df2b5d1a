/*
 * Hands out the daily VIP bonus at the moment its window is connected, so showing the window is
 * itself the claim.
 */
#include "game/store/DailyVipRewardWindowController.h"

#include "game/economy/ICurrencyController.h"
#include "game/states/IGameStatesSaver.h"
#include "game/store/IVipController.h"

namespace game {

DailyVipRewardWindowController::DailyVipRewardWindowController(
    IVipController& vipController, ICurrencyController& currencyController,
    IGameStatesSaver& gameStatesSaver, CallbackStack& cancelStack)
    : DialogWindowControllerBase(cancelStack),
      vipController(vipController),
      currencyController(currencyController),
      gameStatesSaver(gameStatesSaver) {}

// Whether a bonus is due is not asked here: each connection credits one, so the opener has to
// check NeedClaimDailyReward first.
void DailyVipRewardWindowController::InternalConnectView(DailyVipRewardWindow& view) {
    DialogWindowControllerBase::InternalConnectView(view);
    const CurrencyValue& bonus = vipController.VipData().HardCurrencyEveryDayBonus();
    view.SetReward(bonus);
    // This saves only the VIP states; the credited currency is kept by the game states' save
    // below.
    vipController.ClaimDailyReward();
    currencyController.CurrencyDelta(bonus);
    gameStatesSaver.Save();
}

}  // namespace game
