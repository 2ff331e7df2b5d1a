#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the mission windows' views and controls under their template names.
void RegisterMissionsComponents(engine::ComponentRegistry& registry);

}  // namespace game
