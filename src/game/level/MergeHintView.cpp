/*
 * Draws a pulsing link between two moving points, each asked for anew every frame through a
 * function that may have no answer. Showing a pair only stores the two functions; the late update
 * does the drawing, so the hint appears with the next one. One flag says the hint is wanted and
 * another that it is drawn, which lets it vanish while a target has no position and return by
 * itself. A single clock drives the fade, the pulse and the shimmer.
 */
#include "game/level/MergeHintView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"

namespace game {

namespace {
// How far from each creature's centre the dots of the link stop, in world units.
constexpr float LinkClearance = 0.55f;
constexpr float GlowAlpha = 0.55f;
constexpr float DotAlpha = 0.6f;
}  // namespace

void MergeHintView::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("firstGlow", firstGlow);
    binder.Reference("secondGlow", secondGlow);
    binder.Reference("link", link);
    binder.Value("pulseTime", pulseTime);
    binder.Value("fadeTime", fadeTime);
}

// Dots are kept in child order, which is also their order along the link; children without a
// sprite renderer are skipped.
void MergeHintView::Awake() {
    for (std::size_t i = 0; i < link->ChildCount(); ++i)
        if (auto* dot = link->Child(i).GetComponent<engine::SpriteRenderer>()) dots.push_back(dot);
    SetDrawn(false);
}

void MergeHintView::ShowPair(ITutorialHints::WorldTarget first,
                             ITutorialHints::WorldTarget second) {
    firstTarget = std::move(first);
    secondTarget = std::move(second);
    // A call while a pair is already shown swaps the targets without restarting the fade or the
    // pulse.
    if (!shown) elapsed = 0;
    shown = true;
}

void MergeHintView::HidePair() {
    shown = false;
    // Dropping the functions also releases whatever they captured.
    firstTarget = nullptr;
    secondTarget = nullptr;
    SetDrawn(false);
}

void MergeHintView::SetDrawn(bool isDrawn) {
    drawn = isDrawn;
    firstGlow->GetNode().SetActive(isDrawn);
    secondGlow->GetNode().SetActive(isDrawn);
    link->SetActive(isDrawn);
}

void MergeHintView::LateUpdate() {
    if (!shown) return;
    const auto first = firstTarget ? firstTarget() : std::nullopt;
    const auto second = secondTarget ? secondTarget() : std::nullopt;
    if (!first || !second) {
        // The hint is still wanted, so the next frame asks both targets again; the clock stands
        // still meanwhile and the fade resumes where it stopped.
        SetDrawn(false);
        return;
    }
    if (!drawn) SetDrawn(true);
    elapsed += GetScene().GetTime().DeltaTime();
    const float fade = std::clamp(elapsed / std::max(fadeTime, 0.01f), 0.0f, 1.0f);
    // The wave runs from 0 to 1, so the rings scale between 0.92 and 1.08 and, once faded in,
    // their alpha moves between 0.385 and 0.55.
    const float wave = 0.5f + 0.5f * std::sin(elapsed / std::max(pulseTime, 0.01f) * 2.0f *
                                              std::numbers::pi_v<float>);
    const float scale = 0.92f + 0.16f * wave;
    for (auto [glow, at] : {std::pair{firstGlow, *first}, std::pair{secondGlow, *second}}) {
        glow->GetNode().SetPosition({at.x, at.y, 0});
        glow->GetNode().SetLocalScale({scale, scale});
        glow->SetAlpha(fade * GlowAlpha * (0.7f + 0.3f * wave));
    }
    const engine::Vector2 span = *second - *first;
    const float length = std::sqrt(span.x * span.x + span.y * span.y);
    const float usable = length - 2 * LinkClearance;
    for (std::size_t i = 0; i < dots.size(); ++i) {
        engine::SpriteRenderer& dot = *dots[i];
        // Past this check length is above 1.1, so the division by it below cannot meet zero.
        if (usable <= 0) {
            dot.GetNode().SetActive(false);
            continue;
        }
        dot.GetNode().SetActive(true);
        // Each dot sits in the middle of its equal share of the usable stretch. With creatures 2
        // units apart 0.9 is usable, and five dots run from 0.64 to 1.36 along the span.
        const float along = (static_cast<float>(i) + 0.5f) / static_cast<float>(dots.size());
        const float distance = LinkClearance + usable * along;
        const engine::Vector2 at = *first + span * (distance / length);
        dot.GetNode().SetPosition({at.x, at.y, 0});
        // A soft shimmer runs along the link from the first creature to the second.
        const float shimmer = 0.5f + 0.5f * std::sin((elapsed / pulseTime - along) * 2.0f *
                                                     std::numbers::pi_v<float>);
        dot.SetAlpha(fade * DotAlpha * (0.6f + 0.4f * shimmer));
    }
}

}  // namespace game
