#pragma once

namespace game {

class AspectAdaptaionControllerUpdater;
class AspectAdaptationController;
class IAspectAdaptationSettingsProvider;
class IScreenProvider;

// What the start-up made of this folder: the screen and the aspect adaptation. Plain
// handles; the start-up's ownership stack owns the objects (see docs/StartUp.md).
struct LayoutHandles {
    IScreenProvider* screenProvider = nullptr;
    AspectAdaptationController* aspectAdaptationController = nullptr;
    AspectAdaptaionControllerUpdater* aspectAdaptationUpdater = nullptr;
    IAspectAdaptationSettingsProvider* aspectAdaptationSettingsProvider = nullptr;
};

}  // namespace game
