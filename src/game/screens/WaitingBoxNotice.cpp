/*
 * Loads one fixed notice at construction, so each later request only asks the facade to show that
 * same controller again.
 */
#include "game/screens/WaitingBoxNotice.h"

#include "game/gui/GuiController.h"

namespace game {

WaitingBoxNotice::WaitingBoxNotice(GuiController& guiController, CallbackStack& cancelStack)
    : guiController(guiController), notice(cancelStack) {
    notice.LoadModel({.icon = "📦", .messageKey = "NoticeDialogWindow_boxWaits", .closed = {}});
}

void WaitingBoxNotice::ShowBoxWaits() { guiController.ShowNoticeDialog(notice); }

}  // namespace game
