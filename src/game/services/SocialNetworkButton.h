#pragma once

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine

namespace game {

// A round button of the settings window that leads to one of the game's social network pages.
class SocialNetworkButton final : public engine::Component {
public:
    engine::Event<> Clicked;

    void SetIcon(const engine::Sprite* icon);
    void Press();

    // "image", "button".
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;

private:
    engine::Image* image = nullptr;
    engine::Button* button = nullptr;
    engine::Subscription clicked;
};

}  // namespace game
