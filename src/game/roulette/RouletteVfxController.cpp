/*
 * Plays the win effect as a function of one clock. PlayWin resets the clock and shows the nodes,
 * Update advances it, and Apply sets each colour, scale and position from the elapsed time alone.
 * Stop puts the cells and nodes back and raises Ended, whether the time ran out or a caller cut
 * the effect short.
 */
#include "game/roulette/RouletteVfxController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/Ease.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
constexpr float FlashPulseSeconds = 0.22f;
constexpr int FlashPulses = 3;
constexpr float PopSeconds = 0.4f;
constexpr float FadeSeconds = 0.35f;
constexpr float RisePixels = 18;
}  // namespace

void RouletteVfxController::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("flash", flash);
    binder.Reference("reward", reward);
    binder.Reference("rewardIcon", rewardIcon);
    binder.Reference("rewardText", rewardText);
    binder.Reference("burst", burst);
    binder.Value("showDuration", showDuration);
}

void RouletteVfxController::Awake() {
    flash->GetNode().SetActive(false);
    reward->GetNode().SetActive(false);
}

// Stop comes first, while the old winners are still known: it sets their scale back to 1 and
// raises Ended for the effect being replaced. The closing Apply sets the values for time 0, where
// the prize starts from its smallest, so nothing of the last effect shows.
void RouletteVfxController::PlayWin(const engine::Sprite* icon, std::string text, bool bigWin,
                                    std::vector<engine::Node*> winnerCells) {
    Stop();
    playing = true;
    big = bigWin;
    time = 0;
    winners = std::move(winnerCells);
    rewardIcon->SetSprite(icon);
    rewardText->SetText(std::move(text));
    flash->GetNode().SetActive(true);
    reward->GetNode().SetActive(true);
    Apply();
}

void RouletteVfxController::Stop() {
    // A call with no effect playing does nothing, so Ended is raised once per effect.
    if (!playing) return;
    playing = false;
    for (engine::Node* cell : winners) cell->SetLocalScale({1, 1});
    winners.clear();
    flash->GetNode().SetActive(false);
    reward->GetNode().SetActive(false);
    // Raised last, so a listener already sees PlayingVfx as false and may start a new effect.
    Ended.Raise();
}

void RouletteVfxController::Update() {
    if (!playing) return;
    time += GetScene().GetTime().DeltaTime();
    if (time >= showDuration) {
        Stop();
        return;
    }
    Apply();
}

void RouletteVfxController::Apply() {
    constexpr float pi = std::numbers::pi_v<float>;
    // Three pulses of 0.22 s last 0.66 s, or 1.32 s for a big win. The sine is back at zero after
    // each whole pulse, so the flash ends without a jump.
    const float flashTime = FlashPulseSeconds * FlashPulses * (big ? 2 : 1);
    const float flashAlpha =
        time < flashTime ? 0.75f * std::abs(std::sin(pi * time / FlashPulseSeconds)) : 0;
    engine::Color flashColor = flash->GetColor();
    flashColor.a = flashAlpha;
    flash->SetColor(flashColor);

    // The absolute value halves the 0.5 s period: the cells swell to 1.14 and back every 0.25 s.
    const float pulse = 1 + 0.14f * std::abs(std::sin(2 * pi * time / 0.5f));
    for (engine::Node* cell : winners) cell->SetLocalScale({pulse, pulse});

    // OutBack overshoots its end value before it settles; the time is capped at 1 so the scale
    // then holds.
    const float pop =
        engine::Easing::Evaluate(engine::Ease::OutBack, std::min(1.0f, time / PopSeconds));
    const float scale = pop * (big ? 1.15f : 1.0f);
    reward->GetNode().SetLocalScale({scale, scale});
    // With a showDuration of 1.8 s the prize is opaque until 1.45 s and then fades to nothing. The
    // duration must be above zero, as the rise below divides by it.
    reward->SetAlpha(std::clamp((showDuration - time) / FadeSeconds, 0.0f, 1.0f));
    engine::RectTransform::Of(reward->GetNode())
        ->SetAnchoredPosition({0, RisePixels * time / showDuration});
    // The burst of light behind the prize throbs.
    engine::Color glow = burst->GetColor();
    // The alpha swings between 0.3 and 1, faster for a big win.
    glow.a = 0.65f + 0.35f * std::sin(2 * pi * time / (big ? 0.35f : 0.6f));
    burst->SetColor(glow);
}

}  // namespace game
