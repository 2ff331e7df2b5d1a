#pragma once

#include "game/gui/InterstitionDialogWindowControllerBase.h"
#include "game/store/VipWindow.h"

namespace game {

class IVipController;

struct VipWindowModel {};

// Sells VIP: the buy button starts the "vip" purchase; the window closes once it went through.
class VipWindowController final
    : public InterstitionDialogWindowControllerBase<VipWindowModel, VipWindow> {
public:
    VipWindowController(IVipController& vipController, CallbackStack& cancelStack);

protected:
    bool CanBeCanceled() const override { return true; }
    void InternalConnectView(VipWindow& view) override;
    void InternalDisconnectView(VipWindow& view) override;

private:
    IVipController& vipController;
    engine::Subscription buyClicked;
    engine::Subscription purchased;
};

}  // namespace game
