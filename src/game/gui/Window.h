#pragma once

#include <vector>

#include "engine/core/Subscription.h"
#include "engine/pool/IInstantiater.h"
#include "game/gui/Gui/Window.h"
#include "game/gui/WindowKind.h"
#include "game/gui/WindowServices.h"
#include "game/localization/ILocalizable.h"

namespace game {

// The base of the game's windows: it hands the game's services to every control inside it,
// inactive ones included (the localizator, the amount formatter, the aspect-adaptation settings
// and then its controller, the audio manager), and gives its active buttons a click sound.
// Controls that a window makes later through it (pools of cards, pop-ups) get the same.
class Window : public Gui::Window, public ILocalizable, public engine::IInstantiater {
public:
    // Services and pushes: each setter stores the service, then hands it to the controls.
    void SetLocalizator(ILocalizator* localizator) override;
    void SetCurrencyFormater(ICurrencyFormater* currencyFormater);
    void SetAspectAdaptationSettings(IAspectAdaptationSettingsProvider* settingsProvider);
    void SetAspectAdaptationController(AspectAdaptationController* controller);
    void SetAudioManager(IAudioManager* audioManager);
    // All of them in the order above: the settings always reach a control before the aspect
    // controller, so its first layout is the right one.
    void SetServices(const WindowServices& services);
    const WindowServices& Services() const { return services; }

    engine::Node& Instantiate(const engine::Template& objectTemplate,
                              engine::Node* parent) override;
    engine::Node& Instantiate(const engine::Template& objectTemplate, engine::Vector3 position,
                              engine::Node* parent) override;
    // Instantiates under the parent, then hands the new object every service.
    engine::Node& Instantiate(const engine::Template& objectTemplate, engine::Vector3 position,
                              float rotation, engine::Node* parent) override;
    void Destroy(engine::Node& node) override;

    // The kind this view opens as, when it was made from its registration (RegisterWindow);
    // null for a view made otherwise.
    const WindowKind* RegisteredKind() const { return registeredKind; }
    void SetRegisteredKind(const WindowKind& kind) { registeredKind = &kind; }

private:
    void PushLocalizator(engine::Node& root);
    void PushCurrencyFormater(engine::Node& root);
    void PushAspectAdaptationSettings(engine::Node& root);
    void PushAspectAdaptationController(engine::Node& root);
    void PushAudioManager(engine::Node& buttonsRoot);

    WindowServices services;
    const WindowKind* registeredKind = nullptr;
};

}  // namespace game
