/*
 * Passes each template request straight to the engine's resources, with the path unchanged.
 */
#include "game/gui/Gui/ResourcesTemplateProvider.h"

#include "engine/resources/Resources.h"

namespace game::Gui {

const engine::Template& ResourcesTemplateProvider::LoadTemplate(std::string_view path) {
    return resources.LoadTemplate(path);
}

}  // namespace game::Gui
