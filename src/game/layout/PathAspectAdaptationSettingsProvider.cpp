/*
 * Loads the settings asset from a JSON resource and hands it to the base class while constructing,
 * so a failed load leaves no provider behind.
 */
#include "game/layout/PathAspectAdaptationSettingsProvider.h"

#include <string>

#include "engine/resources/Resources.h"
#include "game/layout/AspectAdaptationSettingsAsset.h"

namespace game {

namespace {

AspectAdaptationSettingsAsset LoadAsset(engine::Resources& resources, std::string_view path) {
    // For "AspectAdaptationSettings" this is AspectAdaptationSettings.json under the resource
    // root; LoadJson takes the path without the extension.
    const std::string file = (resources.Root() / (std::string(path) + ".json")).string();
    return AspectAdaptationSettingsAsset::FromJson(*resources.LoadJson(path), file);
}

}  // namespace

PathAspectAdaptationSettingsProvider::PathAspectAdaptationSettingsProvider(
    engine::Resources& resources, std::string_view path)
    : AssetAspectAdaptationSettingsProvider(LoadAsset(resources, path)) {}

}  // namespace game
