#pragma once

#include "game/gui/DialogWindowControllerBase.h"
#include "game/screens/EraFullPanelModel.h"
#include "game/screens/EraFullPanelView.h"

namespace game {

// Opens the era-full dialog for the planet (a creature that cannot be placed) and for the
// creatures window (buying into a full field); one controller serves both. The back key
// closes it.
class EraFullPanelController final
    : public DialogWindowControllerBase<EraFullPanelModel, EraFullPanelView> {
public:
    using DialogWindowControllerBase::DialogWindowControllerBase;

protected:
    bool CanBeCanceled() const override { return true; }
    void InternalConnectView(EraFullPanelView& view) override;
};

}  // namespace game
