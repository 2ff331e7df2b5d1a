#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the views of the offer dialogs and icons under their template names.
void RegisterOffersComponents(engine::ComponentRegistry& registry);

}  // namespace game
