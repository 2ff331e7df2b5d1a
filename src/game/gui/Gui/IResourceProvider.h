#pragma once

#include <string_view>

namespace engine {
class Template;
}

namespace game::Gui {

// Loads the templates of windows by resource path.
class IResourceProvider {
public:
    virtual ~IResourceProvider() = default;
    // Throws engine::ResourceError naming the path when there is none.
    virtual const engine::Template& LoadTemplate(std::string_view path) = 0;
};

}  // namespace game::Gui
