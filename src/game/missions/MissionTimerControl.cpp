/*
 * Turns a time left into label text, rewriting it only when the whole second changes. SetTimer
 * hides the node below one second and otherwise passes the time to ShowTime, which a language
 * change also goes through.
 */
#include "game/missions/MissionTimerControl.h"

#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Text.h"
#include "game/economy/TimeSpanTexts.h"
#include "game/localization/ILocalizator.h"

namespace game {

void MissionTimerControl::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("text", text);
}

void MissionTimerControl::SetLocalizator(ILocalizator* localizator) {
    LocalizationControlBase::SetLocalizator(localizator);
    languageChanged.Reset();
    if (localizator == nullptr) return;
    languageChanged = localizator->SubscribeLanguageChanged([this] {
        // The second is unchanged but its text is not, so forgetting it gets past ShowTime's early
        // return.
        shownSeconds = -1;
        ShowTime();
    });
}

void MissionTimerControl::SetTimer(TimeSpan timeLeft) {
    const bool running = timeLeft.Ticks() >= TimeSpan::TicksPerSecond;
    GetNode().SetActive(running);
    if (!running) return;
    shownTime = timeLeft;
    ShowTime();
}

void MissionTimerControl::ShowTime() {
    // Integer division drops the fraction: 63.9 s and 63.2 s both give 63, so the second call sets
    // no text.
    const long long seconds = shownTime.Ticks() / TimeSpan::TicksPerSecond;
    if (seconds == shownSeconds) return;
    shownSeconds = seconds;
    text->SetText(TimeSpanTexts::Duration(shownTime, Localizator()));
}

}  // namespace game
