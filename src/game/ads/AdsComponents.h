#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the advertisement views (the waiting window, the stand-in video, the ads button)
// under their template names.
void RegisterAdsComponents(engine::ComponentRegistry& registry);

}  // namespace game
