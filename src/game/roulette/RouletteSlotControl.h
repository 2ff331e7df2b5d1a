#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace game {

// One cell of a reel: the symbol picture, and two faint copies of it above and below that
// stretch out with the reel's speed, so a fast reel shows a blur of symbols.
class RouletteSlotControl final : public engine::Component {
public:
    void SetSprite(const engine::Sprite* sprite);
    const engine::Sprite* GetSprite() const;
    // 0 at rest, 1 at top speed.
    void SetSpeedEffectFactor(float factor);
    // How far from the middle line the cell is, 0 on it and 1 at the reel's edge: the drum
    // curves away and darkens towards its edges.
    void SetDrumPosition(float edgeFactor);
    engine::RectTransform& Rect() const { return *rect; }

    // "image" and the two "trails" (Image nodes below the cell).
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;

private:
    void ApplyLook();

    engine::RectTransform* rect = nullptr;
    engine::Image* image = nullptr;
    engine::Image* trailUp = nullptr;
    engine::Image* trailDown = nullptr;
    float speedFactor = 0;
    float edgeFactor = 0;
};

}  // namespace game
