/*
 * Runs one pop-up from activation to its return to the pool. Becoming active starts the motion at
 * once, while the position and amount may be set afterwards, because the rise reads its starting
 * point anew at each step. The end of the rise raises Despawn, and going back to the pool stops
 * whatever tweens are left.
 */
#include "game/screens/MoneyIncomeControl.h"

#include "engine/anim/TweenSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/ICurrencyFormater.h"
#include "game/foundation/CurrencyValue.h"

namespace game {

void MoneyIncomeControl::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("text", text);
    binder.Reference("canvasGroup", canvasGroup);
    binder.Value("rise", rise);
    binder.Value("duration", duration);
}

// Without a formatter the plain number is shown.
void MoneyIncomeControl::SetCurrency(const CurrencyValue& value) {
    text->SetText("+" + (currencyFormater != nullptr ? currencyFormater->Format(value.Value)
                                                     : value.Value.ToString()));
    // Fits the pop-up to the new text now rather than at a later layout pass.
    if (engine::RectTransform* rect = GetNode().AttachedRectTransform()) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

void MoneyIncomeControl::PlaceAt(engine::Vector3 worldPosition) {
    engine::Node* parent = GetNode().Parent();
    engine::RectTransform* rect = GetNode().AttachedRectTransform();
    if (parent == nullptr || rect == nullptr) return;
    // Layout places UI nodes by their anchored position, relative to the parent's centre.
    const engine::Vector3 local = parent->InverseTransformPoint(worldPosition);
    const engine::Vector2 centre = parent->AttachedRectTransform() != nullptr
                                       ? parent->AttachedRectTransform()->LocalRect().Center()
                                       : engine::Vector2{};
    // With a local x of 40 and a parent centre at 10, the anchored x is 30. The point is stored
    // because the rise adds its height to it.
    start = {local.x - centre.x, local.y - centre.y};
    rect->SetAnchoredPosition(start);
}

void MoneyIncomeControl::OnEnable() { PlayHide(); }

void MoneyIncomeControl::PrePushToPoolCallback() {
    // The tweens are registered under two targets, the node and the canvas group, so both must be
    // cleared. A rise left running would move the pooled pop-up and raise Despawn again.
    GetScene().Tweens().KillTweensOf(&GetNode());
    GetScene().Tweens().KillTweensOf(canvasGroup);
}

void MoneyIncomeControl::PlayHide() {
    engine::TweenSystem& tweens = GetScene().Tweens();
    engine::Node& node = GetNode();
    tweens.KillTweensOf(&node);
    tweens.KillTweensOf(canvasGroup);
    // The previous run faded the group out, so it has to be made visible again.
    canvasGroup->SetAlpha(1);
    node.SetLocalScale({0.6f, 0.6f});
    tweens.Scale(node, {1, 1}, duration * 0.25f).SetEase(engine::Ease::OutBack);
    // Registered under the node, like the scaling, so one kill stops both.
    tweens
        .Value(&node, 0, rise, duration,
               [this](float height) {
                   if (auto* rect = GetNode().AttachedRectTransform()) {
                       rect->SetAnchoredPosition({start.x, start.y + height});
                   }
               })
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([this] { Despawn.Raise(*this); });
    // With a duration of 0.9 the fade waits 0.495 seconds and lasts 0.405, ending together with
    // the rise.
    tweens
        .Value(canvasGroup, 1, 0, duration * 0.45f,
               [group = canvasGroup](float alpha) { group->SetAlpha(alpha); })
        .SetDelay(duration * 0.55f);
}

}  // namespace game
