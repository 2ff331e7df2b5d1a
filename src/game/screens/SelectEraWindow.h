#pragma once

#include <string>
#include <vector>

#include "game/gui/DialogWindowBase.h"
#include "game/gui/WindowKind.h"

namespace engine {
class Button;
class Node;
class Sprite;
class Template;
class ToggleGroup;
}  // namespace engine

namespace game {

class SelectEraControl;

// The choice of the era that comes next: one card per era, and the OK button, which can be
// pressed only once an era is chosen; from then on exactly one stays chosen.
class SelectEraWindow final : public DialogWindowBase {
public:
    static constexpr WindowKind Kind{
        .resourceName = "SelectEraWindow", .onTop = true, .dialog = true};

    SelectEraControl& AddEraForSelection(const engine::Sprite* icon, const std::string& nameKey);
    const engine::Button& OkButton() const { return *okButton; }
    const std::vector<SelectEraControl*>& Controls() const { return controls; }

    // "choiceTemplate" (a SelectEraControl on its root), "selectEraControlParent" (with the
    // ToggleGroup), "okButton", and the dialog's "closeButtons" (the OK button).
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;

private:
    const engine::Template* choiceTemplate = nullptr;
    engine::Node* selectEraControlParent = nullptr;
    engine::Button* okButton = nullptr;
    engine::ToggleGroup* toggleGroup = nullptr;
    std::vector<SelectEraControl*> controls;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace game
