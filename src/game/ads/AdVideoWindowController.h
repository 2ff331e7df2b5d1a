#pragma once

#include <cstddef>
#include <functional>

#include "game/ads/AdVideoWindow.h"
#include "game/gui/DialogWindowControllerBase.h"
#include "platform/ads/IAdVideoScreen.h"

namespace game {

class GuiController;

// What one showing of the stand-in video plays.
struct AdVideoWindowModel {
    platform::AdVideoShowing showing;
    std::size_t featureIndex = 0;
};

// Plays the desktop ad mediation's stand-in videos on the full-screen card, each advertising
// the next feature of the game in turn. The video counts as watched when it ran to its end
// before it closed (its close button, the back key, or by itself in automated runs).
class AdVideoWindowController final
    : public DialogWindowControllerBase<AdVideoWindowModel, AdVideoWindow>,
      public platform::IAdVideoScreen {
public:
    AdVideoWindowController(GuiController& guiController, CallbackStack& cancelStack);

    void Play(const platform::AdVideoShowing& showing,
              std::function<void(bool watched)> finished) override;

protected:
    bool CanBeCanceled() const override { return true; }
    void InternalConnectView(AdVideoWindow& view) override;
    void InternalDisconnectView(AdVideoWindow& view) override;

private:
    GuiController& guiController;
    std::function<void(bool)> pendingFinished;
    std::size_t playedCount = 0;
    engine::Subscription closeDue;
};

}  // namespace game
