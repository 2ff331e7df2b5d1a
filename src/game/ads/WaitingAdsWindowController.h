#pragma once

#include "game/ads/IWaitingAdsWindow.h"
#include "game/ads/WaitingAdsWindow.h"
#include "game/ads/WaitingAdsWindowModel.h"
#include "game/gui/DialogWindowControllerBase.h"

namespace game {

class GuiController;

// Opens and closes the waiting window of an advertisement request. The back key does nothing
// while it is open; its close button (offered after the model's delay) closes it and leaves the
// request pending.
class WaitingAdsWindowController final
    : public DialogWindowControllerBase<WaitingAdsWindowModel, WaitingAdsWindow>,
      public IWaitingAdsWindow {
public:
    WaitingAdsWindowController(GuiController& guiController, CallbackStack& cancelStack);

    void ShowWaitingAdsWindow(const WaitingAdsWindowModel& model) override;
    void CloseWaitingAdsWindow() override;

protected:
    bool CanBeCanceled() const override { return false; }
    void InternalConnectView(WaitingAdsWindow& view) override;

private:
    GuiController& guiController;
};

}  // namespace game
