#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Node;
class Sprite;
}  // namespace engine

namespace game {

// One era's button on the era panel: its picture, a highlight while it is the era on screen
// (then it cannot be pressed), and an attention sign while the era's field is full.
class EraButtonControl final : public engine::Component {
public:
    engine::Event<EraButtonControl&> Clicked;

    void SetIcons(const engine::Sprite* defaultIcon, const engine::Sprite* selectedIcon);
    void SetSelected(bool isSelected);
    void SetAttention(bool isActive);
    bool IsSelected() const { return selected; }
    engine::Button& GetButton() const { return *button; }

    // "button", "background", "icon", "selectionGroup", "attentionSignGroup"; the background
    // colours "defaultColor" and "selectedColor".
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;

private:
    engine::Button* button = nullptr;
    engine::Image* background = nullptr;
    engine::Image* icon = nullptr;
    engine::Node* selectionGroup = nullptr;
    engine::Node* attentionSignGroup = nullptr;
    const engine::Sprite* defaultIcon = nullptr;
    const engine::Sprite* selectedIcon = nullptr;
    engine::Color defaultColor{1, 1, 1, 1};
    engine::Color selectedColor{1, 0.85f, 0.3f, 1};
    bool selected = false;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace game
