/*
 * Ties the slot machine's component classes to the names that templates use for them, in one call
 * on the registry that has to come before such a template is built.
 */
#include "game/roulette/RouletteComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/gui/RegisterWindow.h"
#include "game/roulette/RepeatButton.h"
#include "game/roulette/RouletteLights.h"
#include "game/roulette/RouletteSlotColumnControl.h"
#include "game/roulette/RouletteSlotControl.h"
#include "game/roulette/RouletteSlotsControl.h"
#include "game/roulette/RouletteVfxController.h"
#include "game/roulette/RouletteWindow.h"

namespace game {

void RegisterRouletteComponents(engine::ComponentRegistry& registry) {
    // The string is the lookup key and does not follow the class name: a renamed class keeps its
    // old string, or templates that use it no longer find it.
    registry.Register<RepeatButton>("RepeatButton");
    registry.Register<RouletteLights>("RouletteLights");
    registry.Register<RouletteSlotColumnControl>("RouletteSlotColumnControl");
    registry.Register<RouletteSlotControl>("RouletteSlotControl");
    registry.Register<RouletteSlotsControl>("RouletteSlotsControl");
    registry.Register<RouletteVfxController>("RouletteVfxController");
    RegisterWindow<RouletteWindow>(registry, "RouletteWindow");
}

}  // namespace game
