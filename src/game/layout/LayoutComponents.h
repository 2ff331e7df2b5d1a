#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The layout components that follow the screen's proportions, under their template names.
void RegisterLayoutComponents(engine::ComponentRegistry& registry);

}  // namespace game
