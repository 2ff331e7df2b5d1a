/*
 * Relays the connected view's two events with this controller as the argument, and drops both
 * subscriptions on disconnect.
 */
#include "game/world/EggController.h"

namespace game {

void EggController::InternalConnectView(IEggView& view) {
    clicked = view.Clicked.Subscribe([this] { EggCracked.Raise(*this); });
    landed = view.Dropdowned.Subscribe([this] { Dropdowned.Raise(*this); });
}

void EggController::InternalDisconnectView(IEggView& /*view*/) {
    clicked.Reset();
    landed.Reset();
}

}  // namespace game
