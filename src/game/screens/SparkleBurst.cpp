/*
 * Animates a turning glow and outward-moving sparkles as a function of elapsed time, recomputed
 * each frame. Enabling the component resets that time, so the animation starts over from the same
 * picture.
 */
#include "game/screens/SparkleBurst.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

constexpr float TwoPi = 6.2831853f;

}  // namespace

void SparkleBurst::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("glow", glow);
    binder.References("sparkles", sparkles);
    binder.Value("radius", radius);
    binder.Value("period", period);
}

void SparkleBurst::OnEnable() { elapsed = 0; }

void SparkleBurst::Update() {
    elapsed += GetScene().GetTime().DeltaTime();
    glow->SetRotation(-elapsed * 25.0f);
    const float breath = 1.0f + 0.06f * std::sin(elapsed * 2.5f);
    glow->SetLocalScale({breath, breath});
    const std::size_t count = sparkles.size();
    for (std::size_t i = 0; i < count; ++i) {
        const float phase = static_cast<float>(i) / static_cast<float>(count);
        // With period 1.6, elapsed 2.0 and phase 0.25 the sum is 1.5: life is 0.5 in the second
        // round. The whole part, 1, turns the direction by one radian per round, and the jump
        // comes when the sparkle has faded out.
        const float life = std::fmod(elapsed / period + phase, 1.0f);
        // Golden-angle directions spread the sparkles evenly around the creature.
        const float angle =
            static_cast<float>(i) * 2.3999632f + std::floor(elapsed / period + phase);
        // A radius of 150 moves the sparkle from 52.5 to 150.
        const float distance = radius * (0.35f + 0.65f * life);
        engine::Node& node = sparkles[i]->GetNode();
        if (engine::RectTransform* rect = node.AttachedRectTransform())
            rect->SetAnchoredPosition({std::cos(angle) * distance, std::sin(angle) * distance});
        // Half a sine wave: 0.4 at both ends of life, 1.2 in the middle.
        const float size = 0.4f + 0.8f * std::sin(life * TwoPi * 0.5f);
        node.SetLocalScale({size, size});
        engine::Color color = sparkles[i]->GetColor();
        color.a = 1.0f - life;
        sparkles[i]->SetColor(color);
    }
}

}  // namespace game
