#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/layout/AspectAdaptationSettingsGroup.h"

namespace game {

// The authored layout settings file: its groups in the order they are written. Reading checks
// every field and fails with an AspectAdaptationSettingsError naming the file and the JSON
// pointer of the first bad one.
struct AspectAdaptationSettingsAsset {
    std::vector<AspectAdaptationSettingsGroup> SettingsGroup;

    static AspectAdaptationSettingsAsset FromJson(const nlohmann::json& json,
                                                  const std::string& file);
};

}  // namespace game
