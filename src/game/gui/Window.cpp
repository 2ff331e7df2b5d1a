/*
 * Stores the shared services of a window and spreads them over the controls in its node tree. A
 * setter saves its service and then searches the tree for controls that implement the matching
 * interface; objects made through Instantiate go through the same pushes afterwards, using the
 * stored values. The services should therefore be set before a window makes objects, or those
 * objects first receive nulls.
 */
#include "game/gui/Window.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/economy/ICurrencyFormaterRequirable.h"
#include "game/layout/IAspectAdaptationListener.h"
#include "game/layout/IAspectAdaptationSettingsRequirable.h"
#include "game/services/IAudioManager.h"
#include "game/services/IAudioManagerRequirable.h"

namespace game {

namespace {

// Every component of type T under the root, inactive ones included, leaving out the window.
template <typename T, typename Visit>
void ForEachControl(engine::Node& root, const Window& window, Visit visit) {
    for (T* control : root.GetComponentsInChildren<T>(true)) {
        // The window is itself ILocalizable, so a search from its own node can find it. Pushing to
        // it would call Window::SetLocalizator, which pushes again, without end. The cast is
        // needed because T and Window are different types, whose pointers to one object cannot be
        // compared directly.
        if (dynamic_cast<const Window*>(control) == &window) continue;
        visit(*control);
    }
}

}  // namespace

void Window::SetLocalizator(ILocalizator* localizator) {
    // Stored before the push, since PushLocalizator reads the stored services and takes no service
    // as an argument; the other setters work the same way. A null is stored and pushed like any
    // other value.
    services.localizator = localizator;
    PushLocalizator(GetNode());
}

void Window::SetCurrencyFormater(ICurrencyFormater* currencyFormater) {
    services.currencyFormater = currencyFormater;
    PushCurrencyFormater(GetNode());
}

void Window::SetAspectAdaptationSettings(IAspectAdaptationSettingsProvider* settingsProvider) {
    services.aspectAdaptationSettingsProvider = settingsProvider;
    PushAspectAdaptationSettings(GetNode());
}

void Window::SetAspectAdaptationController(AspectAdaptationController* controller) {
    services.aspectAdaptationController = controller;
    PushAspectAdaptationController(GetNode());
}

void Window::SetAudioManager(IAudioManager* audioManager) {
    services.audioManager = audioManager;
    PushAudioManager(GetNode());
}

void Window::SetServices(const WindowServices& given) {
    // Each setter finishes its own walk over the tree before the next begins, so this order holds
    // across all controls. It differs from the field order of WindowServices, where the controller
    // stands before the settings.
    SetLocalizator(given.localizator);
    SetCurrencyFormater(given.currencyFormater);
    SetAspectAdaptationSettings(given.aspectAdaptationSettingsProvider);
    SetAspectAdaptationController(given.aspectAdaptationController);
    SetAudioManager(given.audioManager);
}

engine::Node& Window::Instantiate(const engine::Template& objectTemplate, engine::Node* parent) {
    // The shorter overloads end in the full one, so the pushes are written in one place.
    return Instantiate(objectTemplate, engine::Vector3{}, 0, parent);
}

engine::Node& Window::Instantiate(const engine::Template& objectTemplate, engine::Vector3 position,
                                  engine::Node* parent) {
    return Instantiate(objectTemplate, position, 0, parent);
}

engine::Node& Window::Instantiate(const engine::Template& objectTemplate, engine::Vector3 position,
                                  float rotation, engine::Node* parent) {
    // The services arrive only after the scene has made the object, so code that runs inside this
    // call does not have them yet.
    engine::Node& made = GetScene().Instantiate(objectTemplate, parent, position, rotation);
    PushLocalizator(made);
    PushCurrencyFormater(made);
    PushAspectAdaptationSettings(made);
    PushAspectAdaptationController(made);
    // Passing the made object limits the click sound to its own buttons; those elsewhere in the
    // window would otherwise get a second listener and play twice.
    PushAudioManager(made);
    return made;
}

void Window::Destroy(engine::Node& node) { node.Destroy(); }

void Window::PushLocalizator(engine::Node& root) {
    ForEachControl<ILocalizable>(root, *this, [this](ILocalizable& control) {
        control.SetLocalizator(services.localizator);
    });
}

void Window::PushCurrencyFormater(engine::Node& root) {
    ForEachControl<ICurrencyFormaterRequirable>(
        root, *this, [this](ICurrencyFormaterRequirable& control) {
            control.SetCurrencyFormater(services.currencyFormater);
        });
}

void Window::PushAspectAdaptationSettings(engine::Node& root) {
    ForEachControl<IAspectAdaptationSettingsRequirable>(
        root, *this, [this](IAspectAdaptationSettingsRequirable& control) {
            control.SetSettingsProvider(services.aspectAdaptationSettingsProvider);
        });
}

void Window::PushAspectAdaptationController(engine::Node& root) {
    ForEachControl<IAspectAdaptationListener>(
        root, *this, [this](IAspectAdaptationListener& control) {
            control.SetController(services.aspectAdaptationController);
        });
}

void Window::PushAudioManager(engine::Node& buttonsRoot) {
    // The audio-requiring controls are looked for under the whole window, as made controls may
    // need the manager in controls around them.
    ForEachControl<IAudioManagerRequirable>(GetNode(), *this,
                                            [this](IAudioManagerRequirable& control) {
                                                control.SetAudioManager(services.audioManager);
                                            });
    // Without a manager no click listener is added, though the controls above have already been
    // handed the null.
    if (services.audioManager == nullptr) return;
    // Only buttons active now click audibly; the listener lives as long as the button.
    for (engine::Button* button : buttonsRoot.GetComponentsInChildren<engine::Button>(false)) {
        // The lambda copies the manager pointer and not the window, so a button keeps the manager
        // it was given even if another is set later. That manager has to outlive the button's
        // clicks.
        button->Clicked.Subscribe([audio = services.audioManager] { audio->PlayButtonClick(); })
            .Release();
    }
}

}  // namespace game
