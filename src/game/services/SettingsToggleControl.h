#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "game/localization/LocalizationComponentBase.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine

namespace game {

// A switch of the settings window: a track that is green with the knob on the right and the
// "on" text while on, grey with the knob on the left and the "off" text while off; the texts
// are localization keys and follow a language change. A tap flips it and raises
// ToggleValueChanged.
class SettingsToggleControl final : public LocalizationComponentBase {
public:
    engine::Event<bool> ToggleValueChanged;

    bool Value() const;
    // Shows the value without raising ToggleValueChanged.
    void SetToggleValue(bool value);
    // Flips it as a tap does.
    void Press();
    void UpdateLocalize() override;

    // "toggle", "track", "knob", "stateText", "onText"/"offText" (keys), "knobTravel" (the
    // knob's distance from the track's centre), "onColor"/"offColor" (the track),
    // "onOutline"/"offOutline" (the state text's outline).
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;

private:
    void ShowState();

    engine::Toggle* toggle = nullptr;
    engine::Image* track = nullptr;
    engine::RectTransform* knob = nullptr;
    engine::Text* stateText = nullptr;
    std::string onText = "SettingsWindow_on";
    std::string offText = "SettingsWindow_off";
    float knobTravel = 38;
    static constexpr float TrackPadding = 10;  // between the track's end and the state text
    static constexpr float KnobGap = 4;        // between the state text and the knob
    engine::Color onColor{0.38f, 0.82f, 0.33f, 1};
    engine::Color offColor{0.77f, 0.74f, 0.83f, 1};
    engine::Color onOutline{0.18f, 0.6f, 0.23f, 1};
    engine::Color offOutline{0.6f, 0.57f, 0.67f, 1};
    engine::Subscription toggled;
};

}  // namespace game
