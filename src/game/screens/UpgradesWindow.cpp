/*
 * Lends upgrade rows from a pool to whoever fills the dialog and takes them back. Binding must
 * come before Awake, which dereferences both references to build the pool, and Awake before the
 * first row is requested.
 */
#include "game/screens/UpgradesWindow.h"

#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"

namespace game {

void UpgradesWindow::BindProperties(engine::PropertyBinder& binder) {
    DialogWindowBase::BindProperties(binder);
    binder.Reference("parent", parent);
    binder.TemplateRef("rowTemplate", rowTemplate, true);
}

void UpgradesWindow::Awake() {
    DialogWindowBase::Awake();
    upgradeControlPool =
        std::make_unique<engine::SceneObjectPoolBase<UpgradeControl>>(*rowTemplate, *parent, this);
}

UpgradeControl& UpgradesWindow::CreateUpgradeControl(const std::string& nameKey,
                                                     const std::string& descriptionKey,
                                                     const std::string& iconTemplate) {
    UpgradeControl& control = upgradeControlPool->PopItem(parent);
    // A reused row may still hold its old place among the siblings; moving it last keeps rows in
    // the order they were requested.
    control.GetNode().SetAsLastSibling();
    control.SetDataInfo(nameKey, descriptionKey, iconTemplate);
    return control;
}

void UpgradesWindow::RemoveUpgradeControl(UpgradeControl& upgradeControl) {
    upgradeControlPool->PushItem(upgradeControl);
}

}  // namespace game
