/*
 * Fills the settings once, in the constructor, from the groups of the authored asset, which it
 * only reads.
 */
#include "game/layout/AssetAspectAdaptationSettingsProvider.h"

#include "game/layout/AspectAdaptationSettingsAsset.h"

namespace game {

AssetAspectAdaptationSettingsProvider::AssetAspectAdaptationSettingsProvider(
    const AspectAdaptationSettingsAsset& asset) {
    for (const AspectAdaptationSettingsGroup& group : asset.SettingsGroup) settings.AddGroup(group);
}

}  // namespace game
