#pragma once

#include "game/app/LaunchOptions.h"

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the game's scene components under their template names.
void RegisterGameComponents(engine::ComponentRegistry& registry, const LaunchOptions& options);

}  // namespace game
