#pragma once

#include "game/offers/OfferIconControl.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

// The multiply bonus icon: the offered creature with "X4" on it, and the time left.
class MultiplyOfferIconControl final : public OfferIconControl {
public:
    void Setup(int count, const engine::Sprite* sprite);

    // "icon", "countText" and the base's.
    void BindProperties(engine::PropertyBinder& binder) override;

private:
    engine::Image* icon = nullptr;
    engine::Text* countText = nullptr;
};

}  // namespace game
