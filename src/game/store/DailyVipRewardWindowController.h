#pragma once

#include "game/gui/DialogWindowControllerBase.h"
#include "game/store/DailyVipRewardWindow.h"

namespace game {

class ICurrencyController;
class IGameStatesSaver;
class IVipController;

struct DailyVipRewardWindowModel {};

// The VIP daily gift: when its window shows, the bonus is claimed and credited at once and
// saved; closing only dismisses it.
class DailyVipRewardWindowController final
    : public DialogWindowControllerBase<DailyVipRewardWindowModel, DailyVipRewardWindow> {
public:
    DailyVipRewardWindowController(IVipController& vipController,
                                   ICurrencyController& currencyController,
                                   IGameStatesSaver& gameStatesSaver, CallbackStack& cancelStack);

protected:
    bool CanBeCanceled() const override { return true; }
    void InternalConnectView(DailyVipRewardWindow& view) override;

private:
    IVipController& vipController;
    ICurrencyController& currencyController;
    IGameStatesSaver& gameStatesSaver;
};

}  // namespace game
