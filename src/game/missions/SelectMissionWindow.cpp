/*
 * Binds the list's card template and parent node, and makes cards from them on request.
 */
#include "game/missions/SelectMissionWindow.h"

#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "game/missions/SelectMissionControl.h"

namespace game {

void SelectMissionWindow::BindProperties(engine::PropertyBinder& binder) {
    DialogWindowBase::BindProperties(binder);
    binder.TemplateRef("missionControlTemplate", missionControlTemplate, true);
    binder.Reference("missionControlParent", missionControlParent);
}

SelectMissionControl& SelectMissionWindow::CreateMissionControl() {
    // The template's node must carry a SelectMissionControl, because the component found is
    // dereferenced straight away.
    engine::Node& made = Instantiate(*missionControlTemplate, missionControlParent);
    return *made.GetComponent<SelectMissionControl>();
}

}  // namespace game
