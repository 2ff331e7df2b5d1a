/*
 * Shows a remaining time as localized text, rewriting the label when the whole second or the
 * language changes, and hides itself once the time runs out.
 */
#include "game/screens/CountdownControl.h"

#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Text.h"
#include "game/economy/TimeSpanTexts.h"
#include "game/localization/ILocalizator.h"

namespace game {

void CountdownControl::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("timerText", timerText);
    binder.OptionalReference("root", root);
}

void CountdownControl::SetLocalizator(ILocalizator* localizator) {
    LocalizationControlBase::SetLocalizator(localizator);
    languageChanged.Reset();
    if (localizator != nullptr) {
        languageChanged = localizator->SubscribeLanguageChanged([this] {
            // The second has not changed, so without this reset ShowTime would return early and
            // leave the text in the old language.
            shownSeconds = -1;
            ShowTime();
        });
    }
}

void CountdownControl::SetTimer(TimeSpan timeLeft) {
    // Without a bound root the control's own node is shown and hidden.
    engine::Node& shown = root != nullptr ? *root : GetNode();
    if (timeLeft <= TimeSpan::Zero()) {
        shown.SetActive(false);
        return;
    }
    shown.SetActive(true);
    shownTime = timeLeft;
    ShowTime();
}

void CountdownControl::ShowTime() {
    // Fractions are cut off: 65.9 s and 65.2 s both give 65, so the second call writes nothing.
    const long long totalSeconds = static_cast<long long>(shownTime.TotalSeconds());
    if (totalSeconds == shownSeconds || timerText == nullptr) return;
    shownSeconds = totalSeconds;
    timerText->SetText(TimeSpanTexts::Duration(shownTime, Localizator()));
}

}  // namespace game
