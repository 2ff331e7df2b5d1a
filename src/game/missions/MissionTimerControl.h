#pragma once

#include "engine/core/Subscription.h"
#include "game/foundation/TimeSpan.h"
#include "game/localization/LocalizationControlBase.h"

namespace engine {
class Text;
}

namespace game {

// The running mission's time left on the universe map's missions button, written as every
// duration reads ("1h 05m"): hidden while no mission runs or once it has ended.
class MissionTimerControl final : public LocalizationControlBase {
public:
    void SetTimer(TimeSpan timeLeft);
    void SetLocalizator(ILocalizator* localizator) override;

    // "text": the label.
    void BindProperties(engine::PropertyBinder& binder) override;

private:
    void ShowTime();

    engine::Text* text = nullptr;
    engine::Subscription languageChanged;
    TimeSpan shownTime = TimeSpan::Zero();
    long long shownSeconds = -1;
};

}  // namespace game
