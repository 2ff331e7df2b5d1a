/*
 * Loads two fixed notices once, then asks the GUI controller to show one when the store reports a
 * failed save and the other on request.
 */
#include "game/gui/StoreNotices.h"

#include "game/gui/GuiController.h"
#include "platform/storage/PreferenceStore.h"

namespace game {

StoreNotices::StoreNotices(platform::PreferenceStore& store, GuiController& guiController,
                           CallbackStack& cancelStack)
    : guiController(guiController),
      saveFailedNotice(cancelStack),
      progressUnreadableNotice(cancelStack) {
    saveFailedNotice.LoadModel(
        {.icon = "💾", .messageKey = "NoticeDialogWindow_saveFailed", .closed = {}});
    progressUnreadableNotice.LoadModel(
        {.icon = "🥚", .messageKey = "NoticeDialogWindow_progressUnreadable", .closed = {}});
    // `this->` is needed: the constructor's parameter hides the member of the same name, and the
    // lambda captures only `this`.
    saveFailed = store.SaveFailed.Subscribe(
        [this](const std::string&) { this->guiController.ShowNoticeDialog(saveFailedNotice); });
}

void StoreNotices::ShowProgressUnreadable() {
    guiController.ShowNoticeDialog(progressUnreadableNotice);
}

}  // namespace game
