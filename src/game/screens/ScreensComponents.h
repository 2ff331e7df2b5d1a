#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The main screens' window views under their template names; a new window adds its line.
void RegisterScreensComponents(engine::ComponentRegistry& registry);

}  // namespace game
