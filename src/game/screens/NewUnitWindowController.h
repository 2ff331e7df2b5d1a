#pragma once

#include "game/gui/DialogWindowControllerBase.h"
#include "game/screens/NewUnitWindow.h"
#include "game/screens/NewUnitWindowModel.h"

namespace game {

// The new-creature dialog: fills the window from the creature's data, and on closing (the
// button, a tap beside it, the back key) flies the reward, already credited, to its balance
// and tells the planet to go on.
class NewUnitWindowController final
    : public DialogWindowControllerBase<NewUnitWindowModel, NewUnitWindow> {
public:
    using DialogWindowControllerBase::DialogWindowControllerBase;

    void Close() override;

protected:
    bool CanBeCanceled() const override { return true; }
    void InternalConnectView(NewUnitWindow& view) override;
};

}  // namespace game
