#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The window framework's and localization's scene components under their template names: the
// window stack, the shared windows (loader, yes/no dialog) and the localized texts.
void RegisterGuiComponents(engine::ComponentRegistry& registry);

}  // namespace game
