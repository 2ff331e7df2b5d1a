#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "game/foundation/TimeSpan.h"
#include "game/localization/LocalizationControlBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// A small offer icon beside the era panel or in the roulette window: a picture, the time the
// offer has left, and a tap that reopens the offer's window.
class OfferIconControl : public LocalizationControlBase {
public:
    engine::Event<> Clicked;

    // The time left as every duration reads ("2h 05m", "3m 09s"); the text changes only when the
    // whole seconds do.
    void SetTimer(TimeSpan time);

    // "timerText", "button".
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;

private:
    engine::Text* timerText = nullptr;
    engine::Button* button = nullptr;
    engine::Subscription clicked;
    std::int64_t lastSeconds = INT64_MIN;
};

}  // namespace game
