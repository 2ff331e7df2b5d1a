#include "game/services/LikeAppRateUsController.h"

#include "game/gui/GuiController.h"
#include "game/services/LikeAppDialogWindowController.h"
#include "platform/links/UrlOpener.h"

namespace game {

LikeAppRateUsController::LikeAppRateUsController(GuiController& guiController,
                                                 LikeAppDialogWindowController& likeApp,
                                                 platform::UrlOpener& urlOpener, std::string appUrl)
    : guiController(guiController), likeApp(likeApp) {
    accepted = likeApp.Accepted.Subscribe(
        [&urlOpener, appUrl = std::move(appUrl)] { urlOpener.Open(appUrl); });
}

void LikeAppRateUsController::StartRate() {
    if (!likeApp.HasView()) guiController.ShowSimpleDialogWindow(likeApp);
}

}  // namespace game
