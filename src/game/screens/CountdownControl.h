#pragma once

#include "engine/core/Subscription.h"
#include "game/foundation/TimeSpan.h"
#include "game/localization/LocalizationControlBase.h"

namespace engine {
class Text;
}

namespace game {

// The time left of a running booster or mission, written as every duration reads ("09m 05s"):
// hidden while no time is left.
class CountdownControl final : public LocalizationControlBase {
public:
    void SetTimer(TimeSpan timeLeft);
    void SetLocalizator(ILocalizator* localizator) override;

    // "timerText" (the label); "root" (what is shown and hidden, default the control's node).
    void BindProperties(engine::PropertyBinder& binder) override;

private:
    void ShowTime();

    engine::Text* timerText = nullptr;
    engine::Node* root = nullptr;
    engine::Subscription languageChanged;
    TimeSpan shownTime = TimeSpan::Zero();
    long long shownSeconds = -1;
};

}  // namespace game
