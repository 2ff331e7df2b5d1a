#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// One reward of a mission: its icon and its amount, in the mission list, the mission info and
// the reward window.
class MissionRewardControl final : public engine::Component {
public:
    void Show(std::string_view spriteName, std::string text);

    // "icon" (an Image) and "text".
    void BindProperties(engine::PropertyBinder& binder) override;

private:
    engine::Image* icon = nullptr;
    engine::Text* text = nullptr;
};

}  // namespace game
