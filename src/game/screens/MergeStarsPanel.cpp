/*
 * Animates bursts of pooled stars by hand, frame by frame, instead of through tweens. PlayVfx
 * takes the stars from the pool and fixes their end points, Update moves them by the burst's
 * elapsed time, and a finished burst gives its stars back before the end event is raised. Bursts
 * are kept oldest first, which the removal in Update relies on.
 */
#include "game/screens/MergeStarsPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/gui/Window.h"
#include "game/screens/UiPlacement.h"

namespace game {

MergeStarsPanel::MergeStarsPanel() = default;
MergeStarsPanel::~MergeStarsPanel() = default;

void MergeStarsPanel::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("parent", parent);
    binder.TemplateRef("starTemplate", starTemplate, true);
    binder.Reference("target", target);
    binder.Value("starCount", starCount);
    binder.Value("duration", duration);
    binder.Value("spread", spread);
}

void MergeStarsPanel::PlayVfx(engine::Vector3 start) {
    if (pool == nullptr) {
        pool = std::make_unique<engine::SceneObjectPoolBase<engine::Image>>(
            *starTemplate, *parent, GetNode().GetComponentInParent<Window>());
    }
    // Read once per burst, so stars already flying don't follow a target that moves.
    const engine::Vector3 goal = target->Position();
    Burst burst;
    for (int i = 0; i < starCount; ++i) {
        // A cheap, even scatter: the stars fan out across the spread in turn.
        seed = seed * 1103515245u + 12345u;
        // Maps 0..999 to -1..1, so a spread of 30 gives offsets from -30 to 30. The shift skips
        // the generator's lowest bits, which repeat quickly.
        const float r = (static_cast<float>((seed >> 8) % 1000) / 999.0f) * 2.0f - 1.0f;
        engine::Image& image = pool->PopItem(parent, start);
        burst.stars.push_back({&image, start, {goal.x + r * spread, goal.y, 0}});
    }
    bursts.push_back(std::move(burst));
}

void MergeStarsPanel::Update() {
    if (bursts.empty()) return;
    const float deltaTime = GetScene().GetTime().DeltaTime();
    std::size_t ended = 0;
    for (Burst& burst : bursts) {
        burst.elapsed += deltaTime;
        // The floor on the duration avoids dividing by zero, and the clamp stops a long frame from
        // overshooting the target.
        const float t = std::clamp(burst.elapsed / std::max(duration, 0.0001f), 0.0f, 1.0f);
        // Halfway through, at t = 0.5, a star has covered about 71% of the way sideways but 50% of
        // the climb.
        const float sideways = std::sin(t * 1.5707964f);  // leads, then settles
        for (Star& star : burst.stars) {
            const engine::Vector3 position{star.start.x + (star.target.x - star.start.x) * sideways,
                                           star.start.y + (star.target.y - star.start.y) * t, 0};
            UiPlacement::PlaceAtWorld(star.image->GetNode(), position);
            // The scale goes from 0.6 up to 1.2 at mid-flight and back to 0.6.
            const float size = 0.6f + 0.6f * std::sin(t * 3.1415927f);
            star.image->GetNode().SetLocalScale({size, size});
        }
        // All bursts share one duration, so the ended ones are at the front and a count is enough
        // to find them.
        if (burst.elapsed >= duration) ++ended;
    }
    // Erasing waits until the loop over the bursts is done, as it would invalidate that loop. Each
    // burst is gone before its event, so a handler can start a new one, which is added at the
    // back.
    for (std::size_t i = 0; i < ended; ++i) {
        for (Star& star : bursts.front().stars) pool->PushItem(*star.image);
        bursts.erase(bursts.begin());
        PlayVfxEnded.Raise();
    }
}

}  // namespace game
