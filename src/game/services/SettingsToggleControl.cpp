/*
 * Keeps the switch's look in step with the engine toggle, which holds the on/off state: each
 * redraw reads it back through IsOn. A change reported by the toggle runs ShowState and then goes
 * out through ToggleValueChanged, while SetToggleValue sets the toggle silently and redraws by
 * itself. BindProperties has to fill the references before Awake uses them.
 */
#include "game/services/SettingsToggleControl.h"

#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBinding.h"
#include "game/localization/ILocalizator.h"

namespace game {

void SettingsToggleControl::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("toggle", toggle);
    binder.Reference("track", track);
    binder.Reference("knob", knob);
    binder.Reference("stateText", stateText);
    binder.Value("onText", onText);
    binder.Value("offText", offText);
    binder.Value("knobTravel", knobTravel);
    engine::UiBinding::BindColor(binder, "onColor", onColor);
    engine::UiBinding::BindColor(binder, "offColor", offColor);
    engine::UiBinding::BindColor(binder, "onOutline", onOutline);
    engine::UiBinding::BindColor(binder, "offOutline", offOutline);
}

void SettingsToggleControl::Awake() {
    toggled = toggle->ValueChanged.Subscribe([this](bool value) {
        // Redrawn before the event goes out, so listeners find the switch already in its new look.
        ShowState();
        ToggleValueChanged.Raise(value);
    });
    ShowState();
}

bool SettingsToggleControl::Value() const { return toggle->IsOn(); }

void SettingsToggleControl::SetToggleValue(bool value) {
    toggle->SetIsOnWithoutNotify(value);
    ShowState();
}

void SettingsToggleControl::Press() { toggle->SetIsOn(!toggle->IsOn()); }

void SettingsToggleControl::ShowState() {
    const bool on = toggle->IsOn();
    track->SetColor(on ? onColor : offColor);
    knob->SetAnchoredPosition({on ? knobTravel : -knobTravel, 0});
    // The text takes the side of the track the knob leaves free, centred there, and shrinks to
    // fit it ("KAPALI", "ВЫКЛ"), so the knob never covers it.
    const float knobInner = knobTravel - knob->SizeDelta().x / 2 - KnobGap;  // from the centre
    engine::RectTransform& textRect = stateText->GetRectTransform();
    textRect.SetAnchorMin({on ? 0.0f : 0.5f, 0});
    textRect.SetAnchorMax({on ? 0.5f : 1.0f, 1});
    // With a travel of 38 and a knob 40 wide, knobInner is 38 - 20 - 4 = 14: the on text runs from
    // 10 inside the left end to 14 right of the centre, the off text from 14 left of the centre to
    // 10 inside the right end.
    textRect.SetOffsetMin({on ? TrackPadding : -knobInner, 0});
    textRect.SetOffsetMax({on ? knobInner : -TrackPadding, 0});
    stateText->SetAlignment(engine::Alignment::MiddleCenter);
    stateText->SetOutline(on ? onOutline : offOutline, 2);
    UpdateLocalize();
}

void SettingsToggleControl::UpdateLocalize() {
    const std::string& key = toggle->IsOn() ? onText : offText;
    // Starts as the key, which is what shows when there is no localizator.
    std::string text = key;
    if (Localizator() != nullptr) Localizator()->LocalizeText(key, text);
    stateText->SetText(std::move(text));
}

}  // namespace game
