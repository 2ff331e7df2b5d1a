#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "game/services/IRateUsController.h"

namespace platform {
class UrlOpener;
}

namespace game {

class GuiController;
class LikeAppDialogWindowController;

// The rating on a device without an in-app review flow: the like-the-game question first, and
// on yes the game's store page in the browser.
class LikeAppRateUsController final : public IRateUsController {
public:
    LikeAppRateUsController(GuiController& guiController, LikeAppDialogWindowController& likeApp,
                            platform::UrlOpener& urlOpener, std::string appUrl);

    void StartRate() override;

private:
    GuiController& guiController;
    LikeAppDialogWindowController& likeApp;
    engine::Subscription accepted;
};

}  // namespace game
