#pragma once

#include "game/gui/DialogWindowControllerBase.h"
#include "game/screens/NewEraWindow.h"
#include "game/screens/NewEraWindowModel.h"

namespace game {

// The new-era dialog: the landscape and first creatures of the era just opened and the road
// of the planet's eras. It closes with its button, a tap beside it or the back key.
class NewEraWindowController final
    : public DialogWindowControllerBase<NewEraWindowModel, NewEraWindow> {
public:
    using DialogWindowControllerBase::DialogWindowControllerBase;

protected:
    bool CanBeCanceled() const override { return true; }
    void InternalConnectView(NewEraWindow& view) override;
};

}  // namespace game
