/*
 * Passes the button's click on as the icon's own event and writes the time left, using widgets
 * that BindProperties has to fill in before Awake subscribes.
 */
#include "game/offers/OfferIconControl.h"

#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/TimeSpanTexts.h"

namespace game {

void OfferIconControl::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("timerText", timerText);
    binder.Reference("button", button);
}

void OfferIconControl::Awake() {
    if (button != nullptr) clicked = button->Clicked.Subscribe([this] { Clicked.Raise(); });
}

void OfferIconControl::SetTimer(TimeSpan time) {
    const std::int64_t seconds = time.Ticks() / TimeSpan::TicksPerSecond;
    // With no text bound the second isn't remembered; 9.8 s and then 9.2 s both give 9.
    if (seconds == lastSeconds || timerText == nullptr) return;
    lastSeconds = seconds;
    timerText->SetText(TimeSpanTexts::Duration(time, Localizator()));
}

}  // namespace game
