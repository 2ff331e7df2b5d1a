#pragma once

#include <memory>
#include <string>

#include "engine/pool/SceneObjectPoolBase.h"
#include "game/gui/DialogWindowBase.h"
#include "game/gui/WindowKind.h"
#include "game/screens/UpgradeControl.h"

namespace engine {
class Node;
class Template;
}  // namespace engine

namespace game {

// The upgrades dialog: one row per upgrade the planet offers yet, taken from a pool made
// through the window.
class UpgradesWindow final : public DialogWindowBase {
public:
    static constexpr WindowKind Kind{
        .resourceName = "UpgradesWindow", .onTop = true, .dialog = true};

    UpgradeControl& CreateUpgradeControl(const std::string& nameKey,
                                         const std::string& descriptionKey,
                                         const std::string& iconTemplate);
    void RemoveUpgradeControl(UpgradeControl& upgradeControl);

    // "parent", "rowTemplate" and the close buttons.
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;

private:
    engine::Node* parent = nullptr;
    const engine::Template* rowTemplate = nullptr;
    std::unique_ptr<engine::SceneObjectPoolBase<UpgradeControl>> upgradeControlPool;
};

}  // namespace game
