#include "game/missions/MissionTimerControl.h"

#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Text.h"
#include "game/economy/TimeSpanTexts.h"

namespace game {

void MissionTimerControl::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("text", text);
}

void MissionTimerControl::SetTimer(TimeSpan timeLeft) {
    const long long seconds = timeLeft.Ticks() / TimeSpan::TicksPerSecond;
    GetNode().SetActive(seconds > 0);
    if (seconds <= 0 || seconds == shownSeconds) return;
    shownSeconds = seconds;
    text->SetText(TimeSpanTexts::HoursMinutesSecondsPadded(timeLeft));
}

}  // namespace game
