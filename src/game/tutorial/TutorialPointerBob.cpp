/*
 * Swings the hand between rest and `offset` on an eased wave that starts at rest on each enable.
 */
#include "game/tutorial/TutorialPointerBob.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace game {

void TutorialPointerBob::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("hand", hand);
    binder.Value("offset", offset);
    binder.Value("legTime", legTime);
}

void TutorialPointerBob::OnEnable() {
    elapsed = 0;
    hand->SetAnchoredPosition({0, 0});
}

void TutorialPointerBob::Update() {
    elapsed += GetScene().GetTime().DeltaTime();
    // The phase runs from 0 to 2, out and back: with legTime 0.45, elapsed 0.675 gives 1.5, so t
    // is 0.5.
    const float phase = std::fmod(elapsed / std::max(legTime, 0.01f), 2.0f);
    const float t = phase < 1 ? phase : 2 - phase;
    hand->SetAnchoredPosition(offset * (t * t * (3 - 2 * t)));
}

}  // namespace game
