#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace game {

// One slot of the flying chest's strip: the reward's picture and amount, and the golden frame
// that lights up on the slot that was won.
class FlyingChestSlotControl final : public engine::Component {
public:
    static constexpr const char* FrameState = "Frame";

    void Setup(std::string_view spriteName, std::string value);
    // The frame around the won slot ("Frame" state of its animator).
    void PlayAnimation();
    const std::string& Text() const;

    // "icon", "text" and "animator".
    void BindProperties(engine::PropertyBinder& binder) override;

private:
    engine::Image* icon = nullptr;
    engine::Text* text = nullptr;
    engine::Animator* animator = nullptr;
};

}  // namespace game
