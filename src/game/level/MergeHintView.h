#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/world/IMergeHintView.h"

namespace engine {
class Node;
class SpriteRenderer;
}  // namespace engine

namespace game {

// The merge hint over the field: a soft ring pulses under each of the two creatures that could
// merge and a faint line of dots joins them. It fades in, follows the creatures as they wander
// and hides the moment the hint is withdrawn. Holds no game state.
class MergeHintView final : public engine::Component, public IMergeHintView {
public:
    void ShowPair(ITutorialHints::WorldTarget first, ITutorialHints::WorldTarget second) override;
    void HidePair() override;
    bool IsShowingPair() const { return shown; }
    // Shown and both targets answered in the last frame: the hint is on screen.
    bool IsDrawn() const { return drawn; }

    // "firstGlow", "secondGlow" (the rings), "link" (its children are the dots), "pulseTime"
    // (seconds of one pulse), "fadeTime".
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void SetDrawn(bool isDrawn);

    engine::SpriteRenderer* firstGlow = nullptr;
    engine::SpriteRenderer* secondGlow = nullptr;
    engine::Node* link = nullptr;
    std::vector<engine::SpriteRenderer*> dots;
    float pulseTime = 1.2f;
    float fadeTime = 0.4f;

    ITutorialHints::WorldTarget firstTarget;
    ITutorialHints::WorldTarget secondTarget;
    bool shown = false;
    bool drawn = false;
    float elapsed = 0;
};

}  // namespace game
