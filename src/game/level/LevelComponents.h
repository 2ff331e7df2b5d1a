#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the level scene's components under their template names.
void RegisterLevelComponents(engine::ComponentRegistry& registry);

}  // namespace game
