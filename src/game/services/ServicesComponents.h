#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the views of the settings window and its dialogs under their template names.
void RegisterServicesComponents(engine::ComponentRegistry& registry);

}  // namespace game
