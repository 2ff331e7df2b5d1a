#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/Subscription.h"
#include "game/localization/LocalizationControlBase.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

class CountdownControl;
class IEggTimerView;

// The era panel's countdown to the next egg: whole seconds left and a bar that fills towards
// the egg, or the localized "full" text and a full bar while the first era has no room, or
// the egg alone with a full bar while the merge lesson waits for the player. It reads the
// planet's egg timer every frame; number texts are made once per value.
class EggTimerControl final : public LocalizationControlBase {
public:
    void SetEggTimer(const IEggTimerView* timer);
    void SetLocalizator(ILocalizator* localizator) override;
    CountdownControl& GetCountdownControl() const { return *boosterTimerControl; }

    // "text", "progress" (a slider 0..1), "boosterTimerControl" (the birth-rate booster).
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Update() override;

private:
    void Refresh();
    void ShowFull();
    const std::string& NumberText(int value);

    engine::Text* text = nullptr;
    engine::Slider* progress = nullptr;
    CountdownControl* boosterTimerControl = nullptr;
    const IEggTimerView* eggTimer = nullptr;
    engine::Subscription languageChanged;
    bool showingFull = false;
    // The whole seconds shown; -1 before anything, WaitingNumber for the empty label.
    static constexpr int WaitingNumber = -2;
    int shownNumber = -1;
    std::unordered_map<int, std::string> timerValueDictionary;
};

}  // namespace game
