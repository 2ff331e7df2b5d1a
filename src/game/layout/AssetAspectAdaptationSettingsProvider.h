#pragma once

#include "game/layout/AspectAdaptationSettings.h"
#include "game/layout/IAspectAdaptationSettingsProvider.h"

namespace game {

struct AspectAdaptationSettingsAsset;

// The layout settings made from an authored asset, its groups added in order.
class AssetAspectAdaptationSettingsProvider : public IAspectAdaptationSettingsProvider {
public:
    explicit AssetAspectAdaptationSettingsProvider(const AspectAdaptationSettingsAsset& asset);

    const AspectAdaptationSettings& Settings() const override { return settings; }

private:
    AspectAdaptationSettings settings;
};

}  // namespace game
