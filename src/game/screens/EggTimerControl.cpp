/*
 * Polls the egg timer each frame and turns it into one of three displays: an empty label, the full
 * text or a count of seconds. The fields showingFull and shownNumber remember what the label
 * holds, so the text is written only when it changes, while the bar is set on each refresh.
 */
#include "game/screens/EggTimerControl.h"

#include <cmath>

#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/localization/ILocalizator.h"
#include "game/screens/CountdownControl.h"
#include "game/world/IEggTimerView.h"

namespace game {

void EggTimerControl::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("text", text);
    binder.Reference("progress", progress);
    binder.Reference("boosterTimerControl", boosterTimerControl);
}

void EggTimerControl::SetLocalizator(ILocalizator* localizator) {
    LocalizationControlBase::SetLocalizator(localizator);
    languageChanged.Reset();
    if (localizator == nullptr) return;
    languageChanged = localizator->SubscribeLanguageChanged([this] {
        // Digits and the empty label do not depend on the language.
        if (showingFull) ShowFull();
    });
}

void EggTimerControl::SetEggTimer(const IEggTimerView* timer) {
    eggTimer = timer;
    Refresh();
}

void EggTimerControl::Update() { Refresh(); }

void EggTimerControl::Refresh() {
    // Without a timer the label and the bar stay as they were.
    if (eggTimer == nullptr) return;
    if (eggTimer->WaitsForPlayer()) {
        if (showingFull || shownNumber != WaitingNumber) {
            showingFull = false;
            shownNumber = WaitingNumber;
            text->SetText({});
        }
        progress->SetValue(1.0f);
        return;
    }
    if (eggTimer->IsFull()) {
        if (!showingFull) {
            showingFull = true;
            // No count of zero or more equals -1, so the first number after the full text is
            // written.
            shownNumber = -1;
            ShowFull();
        }
        progress->SetValue(1.0f);
        return;
    }
    showingFull = false;
    const float timeToSpawn = eggTimer->TimeToSpawn();
    const float interval = eggTimer->SpawnInterval();
    // Rounding up shows 3 for 2.1 seconds left.
    const int seconds = static_cast<int>(std::ceil(timeToSpawn));
    if (seconds != shownNumber) {
        shownNumber = seconds;
        text->SetText(NumberText(seconds));
    }
    // With 2.5 of 10 seconds left the bar stands at 0.75. A zero interval fills it instead of
    // dividing by zero.
    progress->SetValue(interval > 0 ? 1.0f - timeToSpawn / interval : 1.0f);
}

void EggTimerControl::ShowFull() {
    std::string full;
    if (Localizator() != nullptr) Localizator()->LocalizeText("EraPanel_timerFull", full);
    text->SetText(std::move(full));
}

const std::string& EggTimerControl::NumberText(int value) {
    auto found = timerValueDictionary.find(value);
    if (found == timerValueDictionary.end())
        found = timerValueDictionary.emplace(value, std::to_string(value)).first;
    return found->second;
}

}  // namespace game
