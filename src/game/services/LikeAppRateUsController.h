#pragma once

#include "engine/core/Subscription.h"
#include "game/services/IRateUsController.h"

namespace game {

class GuiController;
class LikeAppDialogWindowController;
class RateUsWindowController;

// The rating on a device without the store's in-app review flow: the like-the-game question
// first, and on yes the star rating (whose good marks lead to the store page).
class LikeAppRateUsController final : public IRateUsController {
public:
    LikeAppRateUsController(GuiController& guiController, LikeAppDialogWindowController& likeApp,
                            RateUsWindowController& rateUsWindow);

    void StartRate() override;

private:
    GuiController& guiController;
    LikeAppDialogWindowController& likeApp;
    RateUsWindowController& rateUsWindow;
    engine::Subscription accepted;
};

}  // namespace game
