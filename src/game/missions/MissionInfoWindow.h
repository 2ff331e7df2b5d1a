#pragma once

#include "engine/core/Event.h"
#include "game/gui/DialogWindowBase.h"
#include "game/gui/WindowKind.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace game {

class MissionControl;

// The mission window: the running mission's card, or, with none, a line inviting the player to
// pick one and a button that opens the list.
class MissionInfoWindow final : public DialogWindowBase {
public:
    static constexpr WindowKind Kind{
        .resourceName = "MissionInfoWindow", .onTop = true, .dialog = true};

    engine::Event<> SelectMissionButtonClicked;

    // The empty group with its button, or the mission's card.
    void ShowMission(bool hasMission);
    MissionControl& GetMissionControl() const { return *missionControl; }
    engine::Button& SelectMissionButton() const { return *selectMissionButton; }

    // "emptyMissionGroup", "selectMissionButton", "missionInfoGroup", "missionControl" and the
    // dialog's "closeButtons".
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;

private:
    engine::Node* emptyMissionGroup = nullptr;
    engine::Button* selectMissionButton = nullptr;
    engine::Node* missionInfoGroup = nullptr;
    MissionControl* missionControl = nullptr;
    engine::Subscription selectClicked;
};

}  // namespace game
