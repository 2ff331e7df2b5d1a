#pragma once

namespace game {

class AspectAdaptationController;

// A control that follows the screen's aspect ratio; its window hands it the controller that
// measures the screen (after the settings, see IAspectAdaptationSettingsRequirable).
class IAspectAdaptationListener {
public:
    virtual ~IAspectAdaptationListener() = default;
    virtual void SetController(AspectAdaptationController* controller) = 0;
};

}  // namespace game
