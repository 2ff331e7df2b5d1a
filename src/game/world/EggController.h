#pragma once

#include "engine/core/Event.h"
#include "game/gui/ControllerReferenceBase.h"
#include "game/states/EggState.h"
#include "game/world/IEggView.h"

namespace game {

// One egg on a field: passes on the touch that cracks it and its landing after the drop.
// Pooled by its era.
class EggController final : public ControllerReferenceBase<EggState, IEggView> {
public:
    engine::Event<EggController&> EggCracked;
    engine::Event<EggController&> Dropdowned;

    EggState& State() const { return *Model(); }
    IEggView* GetView() const { return View(); }

protected:
    void InternalConnectView(IEggView& view) override;
    void InternalDisconnectView(IEggView& view) override;

private:
    engine::Subscription clicked;
    engine::Subscription landed;
};

}  // namespace game
