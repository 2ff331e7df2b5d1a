#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the slot machine's scene components under their template names.
void RegisterRouletteComponents(engine::ComponentRegistry& registry);

}  // namespace game
