#pragma once

#include <string_view>

#include "game/layout/AssetAspectAdaptationSettingsProvider.h"

namespace engine {
class Resources;
}

namespace game {

// The layout settings read from the packed resources at a path ("AspectAdaptationSettings").
class PathAspectAdaptationSettingsProvider final : public AssetAspectAdaptationSettingsProvider {
public:
    // Throws AspectAdaptationSettingsError naming the file and the field when it cannot be read.
    PathAspectAdaptationSettingsProvider(engine::Resources& resources, std::string_view path);
};

}  // namespace game
