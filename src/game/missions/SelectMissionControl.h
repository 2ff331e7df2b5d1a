#pragma once

#include "engine/core/Event.h"
#include "game/missions/MissionDataControl.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace game {

// A card of the mission list: the mission's title, duration and rewards with a start button,
// and the tutorial's pointer on it while the first mission is being taught.
class SelectMissionControl final : public MissionDataControl {
public:
    engine::Event<> SelectButtonClicked;

    void SetActiveStartMissionTutorial(bool isActive);
    engine::Button& SelectButton() const { return *selectButton; }

    // The card's keys and "selectButton", "tutorialPointer".
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;

private:
    engine::Button* selectButton = nullptr;
    engine::Node* tutorialPointer = nullptr;
    engine::Subscription selectClicked;
};

}  // namespace game
