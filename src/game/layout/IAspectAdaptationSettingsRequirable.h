#pragma once

namespace game {

class IAspectAdaptationSettingsProvider;

// A control that adapts its layout to the screen's proportions needs the authored settings;
// its window hands them over before the aspect controller, so that the first aspect it
// receives already finds its groups.
class IAspectAdaptationSettingsRequirable {
public:
    virtual ~IAspectAdaptationSettingsRequirable() = default;
    virtual void SetSettingsProvider(IAspectAdaptationSettingsProvider* settingsProvider) = 0;
};

}  // namespace game
