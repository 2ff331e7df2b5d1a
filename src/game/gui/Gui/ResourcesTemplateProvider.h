#pragma once

#include "game/gui/Gui/IResourceProvider.h"

namespace engine {
class Resources;
}

namespace game::Gui {

// Loads window templates from the resources packed with the game (cached by the engine).
class ResourcesTemplateProvider final : public IResourceProvider {
public:
    explicit ResourcesTemplateProvider(engine::Resources& resources) : resources(resources) {}
    const engine::Template& LoadTemplate(std::string_view path) override;

private:
    engine::Resources& resources;
};

}  // namespace game::Gui
