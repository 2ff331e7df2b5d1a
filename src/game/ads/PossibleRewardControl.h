#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// One reward a window may hand out: its picture, its amount or name, and a highlight that a
// drawing moves from reward to reward (hidden when the control is made).
class PossibleRewardControl final : public engine::Component {
public:
    void SetSprite(std::string_view spriteName);
    void SetText(std::string value);
    void SetSelection(bool isSelected);
    bool IsSelected() const;
    const std::string& Text() const;

    // "iconImage", "text" and "selectionGroup".
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;

private:
    engine::Image* iconImage = nullptr;
    engine::Text* text = nullptr;
    engine::Node* selectionGroup = nullptr;
};

}  // namespace game
