#pragma once

namespace game {

class AspectAdaptationSettings;

// Where the layout components find the authored layout groups.
class IAspectAdaptationSettingsProvider {
public:
    virtual ~IAspectAdaptationSettingsProvider() = default;
    virtual const AspectAdaptationSettings& Settings() const = 0;
};

}  // namespace game
