/*
 * Rolls a label from one amount to the next. SetAmount stores the goal and starts a count, Update
 * moves the shown amount a little further in each frame, and Refresh turns it into text through
 * the formater and the optional format key. A new amount in the middle of a count starts from what
 * the label shows, so the number doesn't jump.
 */
#include "game/screens/CountingAmountText.h"

#include <algorithm>

#include "engine/anim/TweenSystem.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/economy/ICurrencyFormater.h"
#include "game/localization/ILocalizator.h"

namespace game {

namespace {

// Steps of a count: the shown amount moves in thousandths of the way.
constexpr int CountSteps = 1000;

}  // namespace

void CountingAmountText::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("text", text);
    binder.Value("formatKey", formatKey);
    binder.Value("duration", duration);
    binder.OptionalReference("pulse", pulse);
}

void CountingAmountText::SetCurrencyFormater(ICurrencyFormater* formater) {
    currencyFormater = formater;
    Refresh();
}

void CountingAmountText::SetLocalizator(ILocalizator* newLocalizator) {
    localizator = newLocalizator;
    languageChanged.Reset();
    // Without a format key the localizator plays no part in the text, so there is nothing to
    // follow.
    if (localizator != nullptr && !formatKey.empty())
        languageChanged = localizator->SubscribeLanguageChanged([this] { Refresh(); });
    Refresh();
}

void CountingAmountText::SetAmount(const BigInteger& amount) {
    if (!hasAmount) {
        hasAmount = true;
        target = amount;
        Show(amount);
        return;
    }
    // Compared with the goal, not the shown amount, so giving the same amount again during a count
    // doesn't restart it.
    if (amount == target) return;
    // A rise is also judged against the old goal: on the way down to 100 with 150 shown, a new 120
    // bounces the icon although the label still counts down.
    if (amount > target) Pulse();
    from = shown;
    target = amount;
    elapsed = 0;
    counting = true;
}

void CountingAmountText::Update() {
    if (!counting) return;
    elapsed += GetScene().GetTime().DeltaTime();
    // The lower bound keeps a zero duration from dividing by zero; such a count ends in its first
    // frame with time passed.
    const float t = std::clamp(elapsed / std::max(duration, 0.0001f), 0.0f, 1.0f);
    if (t >= 1.0f) {
        counting = false;
        Show(target);
        return;
    }
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);  // fast start, gentle landing
    const int step = static_cast<int>(eased * CountSteps);
    // Multiplying before dividing keeps the integer maths from losing the fraction. From 100 to
    // 200 at half time, eased is 0.75 and step 750, so 100 + 100 * 750 / 1000 shows 175.
    Show(from + (target - from) * BigInteger(step) / BigInteger(CountSteps));
}

void CountingAmountText::Pulse() {
    if (pulse == nullptr || !pulse->ActiveInHierarchy()) return;
    engine::TweenSystem& tweens = GetScene().Tweens();
    // A rise during a bounce would otherwise start from a half-grown icon with the old tween still
    // running.
    tweens.KillTweensOf(pulse);
    pulse->SetLocalScale({1, 1});
    engine::Node* node = pulse;
    tweens.Scale(*node, {1.2f, 1.2f}, 0.1f)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([&tweens, node] {
            tweens.Scale(*node, {1, 1}, 0.18f).SetEase(engine::Ease::OutBack);
        });
}

void CountingAmountText::Show(const BigInteger& amount) {
    shown = amount;
    Refresh();
}

void CountingAmountText::Refresh() {
    if (!hasAmount || text == nullptr) return;
    std::string amountText =
        currencyFormater != nullptr ? currencyFormater->Format(shown) : shown.ToString();
    if (!formatKey.empty() && localizator != nullptr) {
        std::string formatted;
        localizator->LocalizeTextFormat(formatKey, amountText, formatted);
        amountText = std::move(formatted);
    }
    // Many steps of a count can format to the same text, and the label is then left alone.
    if (amountText == shownText) return;
    shownText = amountText;
    text->SetText(amountText);
}

}  // namespace game
