#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Rect.h"
#include "engine/scene/Component.h"
#include "game/data/MinMaxFloat.h"
#include "game/foundation/Random.h"
#include "game/world/ISpawnCoordinateProvider.h"

namespace engine {
class PropertyBinder;
}

namespace game {

// The area of the era field where eggs and the boxes of bought or won creatures appear: a band
// of screen-relative heights, and at each height the left and right screen-relative limits
// given by two authored curves (the field is not a rectangle). Points are drawn from the game's
// random source, which the main component hands in before the first spawn.
class SpawnCoordinateProvider final : public engine::Component, public ISpawnCoordinateProvider {
public:
    void Init(Random& randomSource);
    // For areas made in code; templates author the same three values.
    void SetArea(MinMaxFloat heightLimits, engine::AnimationCurve leftLimits,
                 engine::AnimationCurve rightLimits);

    // The screen-relative rectangle of the field that nothing covers (the side buttons stand
    // outside it); spawns keep within it too. Empty: the authored limits alone.
    void SetFreeArea(engine::Rect relativeArea) { freeArea = relativeArea; }

    // y uniform within the height limits, x uniform between the two limits at that height,
    // both within the free area where one is set.
    // Throws std::logic_error when no random source was handed in.
    RelativeScreenPosition GetSpawnCoordinate() override;

    // "yLimits": {"Min": .., "Max": ..}; "leftLimitCurve" and "rightLimitCurve": curves of x by y.
    void BindProperties(engine::PropertyBinder& binder) override;

private:
    Random* random = nullptr;
    MinMaxFloat yLimits{0.5f, 0.5f};
    engine::AnimationCurve leftLimitCurve = engine::AnimationCurve::Constant(0.5f);
    engine::AnimationCurve rightLimitCurve = engine::AnimationCurve::Constant(0.5f);
    engine::Rect freeArea;
};

}  // namespace game
