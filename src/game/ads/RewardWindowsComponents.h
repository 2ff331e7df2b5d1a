#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The reward windows' views and controls under their template names.
void RegisterRewardWindowsComponents(engine::ComponentRegistry& registry);

}  // namespace game
