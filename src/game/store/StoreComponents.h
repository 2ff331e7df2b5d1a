#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the views of the store's windows under their template names.
void RegisterStoreComponents(engine::ComponentRegistry& registry);

}  // namespace game
