#pragma once

namespace game {

class AspectAdaptationController;
class IAspectAdaptationSettingsProvider;
class IAudioManager;
class ICurrencyFormater;
class ILocalizator;

// The game's shared services that every window hands to its controls; none is owned, any may
// be missing (a window made by a test without sound, say).
struct WindowServices {
    ILocalizator* localizator = nullptr;
    ICurrencyFormater* currencyFormater = nullptr;
    AspectAdaptationController* aspectAdaptationController = nullptr;
    IAspectAdaptationSettingsProvider* aspectAdaptationSettingsProvider = nullptr;
    IAudioManager* audioManager = nullptr;
};

}  // namespace game
