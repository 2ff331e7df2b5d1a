#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Node;
class Sprite;
}  // namespace engine

namespace game {

// One era on the new-era window's road of eras: its picture and its first creature, lit for
// the era just opened and dim for the ones before.
class NewEraButtonControl final : public engine::Component {
public:
    void Setup(const engine::Sprite* icon, const engine::Sprite* unitIcon, bool isActive);
    bool IsActive() const;

    // "inactiveGroup", "activeGroup", "icon", "unitIcon".
    void BindProperties(engine::PropertyBinder& binder) override;

private:
    engine::Node* inactiveGroup = nullptr;
    engine::Node* activeGroup = nullptr;
    engine::Image* icon = nullptr;
    engine::Image* unitIcon = nullptr;
};

}  // namespace game
