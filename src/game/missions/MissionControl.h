#pragma once

#include "engine/core/Event.h"
#include "game/missions/MissionDataControl.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace game {

// The running mission's card in the mission info window: title, time left and rewards; while
// it runs a progress line and the advertisement button that shortens it, once it has ended a
// "ready" line and the collect button.
class MissionControl final : public MissionDataControl {
public:
    engine::Event<> CollectButtonClicked;
    engine::Event<> AdsButtonClicked;

    // Shows the ended state (collect enabled) or the running one (collect disabled).
    void SetEnded(bool ended);
    // The advertisement button: hidden without advertisements; disabled with the wait ("9s") while
    // `delaySeconds` is above 0, else enabled with the ready text.
    void SetAdsAvailable(bool available);
    void SetAdsDelay(int delaySeconds);
    void SetReadyToUseText(std::string text);

    engine::Button& CollectButton() const { return *collectButton; }
    engine::Button& AdsButton() const { return *adsButton; }

    // The card's keys and "missionInfoGroup", "missionEndGroup", "collectButton", "adsButton",
    // "adsText".
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;

private:
    engine::Node* missionInfoGroup = nullptr;
    engine::Node* missionEndGroup = nullptr;
    engine::Button* collectButton = nullptr;
    engine::Button* adsButton = nullptr;
    engine::Text* adsText = nullptr;
    std::string readyToUseText;
    engine::Subscription collectClicked;
    engine::Subscription adsClicked;
};

}  // namespace game
