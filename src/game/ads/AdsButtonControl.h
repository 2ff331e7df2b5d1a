#pragma once

#include <string>

#include "engine/core/Event.h"
#include "game/foundation/TimeSpan.h"
#include "game/localization/LocalizationControlBase.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace game {

// The advertisement button of the creatures and mission windows: while the buttons cool down
// after a request it shows the seconds left and cannot be pressed; then it shows its ready text
// and the video icon group. Its owner calls SetDelay while RewardedVideoAvailabilityTime is
// above zero and SetReadyToUse otherwise.
class AdsButtonControl final : public LocalizationControlBase {
public:
    engine::Event<> Clicked;

    // "{0} sec" with the whole seconds of `delay` (never below 0); not clickable.
    void SetDelay(TimeSpan delay);
    void SetReadyToUse(const std::string& readyText);
    bool IsReady() const;
    const std::string& ShownText() const;

    // "text", "activeGroup", "button".
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void SetGroupActive(bool active);
    void RebuildParentLayout();

    engine::Text* text = nullptr;
    engine::Node* activeGroup = nullptr;
    engine::Button* button = nullptr;
    engine::Subscription buttonClicked;
};

}  // namespace game
