#pragma once

#include "game/gui/DialogWindowControllerBase.h"
#include "game/screens/NewEraWindow.h"
#include "game/screens/NewEraWindowModel.h"

namespace game {

class AudioManager;

// The new-era dialog: the landscape and first creatures of the era just opened and the road
// of the planet's eras. It closes with its button, a tap beside it or the back key.
class NewEraWindowController final
    : public DialogWindowControllerBase<NewEraWindowModel, NewEraWindow> {
public:
    // `audioManager` (may be null) plays the new-era fanfare as the window opens.
    NewEraWindowController(CallbackStack& cancelStack, AudioManager* audioManager)
        : DialogWindowControllerBase(cancelStack), audioManager(audioManager) {}

protected:
    bool CanBeCanceled() const override { return true; }
    void InternalConnectView(NewEraWindow& view) override;

private:
    AudioManager* audioManager;
};

}  // namespace game
