#pragma once

#include "engine/core/Subscription.h"
#include "game/gui/NoticeDialogWindowController.h"

namespace platform {
class PreferenceStore;
}

namespace game {

class CallbackStack;
class GuiController;

// Tells the player what went wrong with the saved progress: a save the store could not write
// (the store keeps the changes and tries again) and, once after the start, progress that could
// not be read. Each notice shows at most once at a time: a failure while its notice is open
// adds nothing.
class StoreNotices final {
public:
    StoreNotices(platform::PreferenceStore& store, GuiController& guiController,
                 CallbackStack& cancelStack);

    void ShowProgressUnreadable();

private:
    GuiController& guiController;
    NoticeDialogWindowController saveFailedNotice;
    NoticeDialogWindowController progressUnreadableNotice;
    engine::Subscription saveFailed;
};

}  // namespace game
