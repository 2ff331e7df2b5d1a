#pragma once

#include "game/gui/DialogWindowBase.h"
#include "game/gui/WindowKind.h"

namespace engine {
class Node;
class Template;
}  // namespace engine

namespace game {

class SelectMissionControl;

// The list of missions to start, one card each, with a close button.
class SelectMissionWindow final : public DialogWindowBase {
public:
    static constexpr WindowKind Kind{
        .resourceName = "MissionSelectWindow", .onTop = true, .dialog = true};

    // A new card at the end of the list, made through the window so it gets its services.
    SelectMissionControl& CreateMissionControl();

    // "missionControlTemplate", "missionControlParent" and the dialog's "closeButtons".
    void BindProperties(engine::PropertyBinder& binder) override;

private:
    const engine::Template* missionControlTemplate = nullptr;
    engine::Node* missionControlParent = nullptr;
};

}  // namespace game
