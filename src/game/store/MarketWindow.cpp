/*
 * Connects the market's scene objects to its controller: it binds the references, forwards clicks
 * as events, adds cards to the three lists and scrolls to a section. BindProperties has to run
 * before Awake, because Awake subscribes only to buttons that are already set. Card buttons go
 * back to the caller to subscribe to, while the VIP and no-ads buttons raise the window's own
 * events.
 */
#include "game/store/MarketWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/routines/NextFrame.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/economy/TimeSpanTexts.h"

namespace game {

void MarketWindow::BindProperties(engine::PropertyBinder& binder) {
    StoreDialogView::BindProperties(binder);
    binder.Reference("scrollRect", scrollRect);
    binder.Reference("vipGroup", vipGroup);
    binder.Reference("vipButton", vipButton);
    binder.Reference("boosterList", boosterList);
    binder.Reference("hardCurrencyList", hardCurrencyList);
    binder.Reference("softCurrencyList", softCurrencyList);
    binder.Reference("disableAdsGroup", disableAdsGroup);
    binder.Reference("disableAdsPriceText", disableAdsPriceText);
    binder.Reference("disableAdsButton", disableAdsButton);
}

void MarketWindow::Awake() {
    StoreDialogView::Awake();
    if (vipButton != nullptr)
        vipClick = vipButton->Clicked.Subscribe([this] { VipButtonClicked(); });
    if (disableAdsButton != nullptr)
        noAdsClick = disableAdsButton->Clicked.Subscribe([this] { NoAdsButtonClicked(); });
}

// The list is dereferenced without a check, so boosterList must be bound before a card is added;
// the same holds for the two currency lists.
engine::Button& MarketWindow::AddBoosterCard(std::string_view icon, std::string_view nameKey,
                                             TimeSpan duration, const CurrencyValue& price) {
    return AddCard(*boosterList, icon, Localized(nameKey),
                   "⏱ " + TimeSpanTexts::Duration(duration, Services().localizator),
                   AmountText(price));
}

engine::Button& MarketWindow::AddHardCurrencyCard(std::string_view icon, std::string_view nameKey,
                                                  const CurrencyValue& reward, std::string price) {
    return AddCard(*hardCurrencyList, icon, Localized(nameKey), AmountText(reward),
                   std::move(price));
}

engine::Button& MarketWindow::AddSoftCurrencyCard(std::string_view icon, std::string_view nameKey,
                                                  const CurrencyValue& reward,
                                                  const CurrencyValue& price) {
    return AddCard(*softCurrencyList, icon, Localized(nameKey), AmountText(reward),
                   AmountText(price));
}

void MarketWindow::SetDisableAdsPriceText(const std::string& text) {
    SetText(disableAdsPriceText, text);
}

// Toggling the group can change the height of the scroll content, so the layout is rebuilt at
// once; ScrollToSection relies on those sizes and positions. Without a scroll rect the group still
// toggles.
void MarketWindow::SetActiveVipGroup(bool isActive) {
    if (vipGroup == nullptr) return;
    vipGroup->SetActive(isActive);
    if (auto* content = scrollRect != nullptr ? scrollRect->Content() : nullptr)
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
}

void MarketWindow::SetActiveDisableAdsGroup(bool isActive) {
    if (disableAdsGroup == nullptr) return;
    disableAdsGroup->SetActive(isActive);
    if (auto* content = scrollRect != nullptr ? scrollRect->Content() : nullptr)
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
}

void MarketWindow::SelectSection(int sectionIndex) { StartRoutine(ScrollToSection(sectionIndex)); }

engine::Routine MarketWindow::ScrollToSection(int sectionIndex) {
    // Everything below is read after this wait, so group changes made right after SelectSection in
    // the same frame still count.
    co_await engine::NextFrame{};
    if (scrollRect == nullptr || scrollRect->Content() == nullptr) co_return;
    engine::RectTransform& content = *scrollRect->Content();
    engine::Node& contentNode = content.GetNode();
    // The sign is tested before the cast to an unsigned type. An index past the last child leaves
    // the scroll position alone.
    if (sectionIndex < 0 || static_cast<std::size_t>(sectionIndex) >= contentNode.ChildCount())
        co_return;
    const engine::RectTransform* section =
        contentNode.Child(static_cast<std::size_t>(sectionIndex)).AttachedRectTransform();
    const engine::RectTransform* viewport = scrollRect->Viewport();
    if (section == nullptr || viewport == nullptr) co_return;
    const float range = content.Size().y - viewport->Size().y;
    // Content no taller than the viewport has nowhere to scroll, and a zero range would be the
    // divisor below.
    if (range <= 0) co_return;
    // The section's top edge below the content's top edge.
    const float top =
        std::abs(section->AnchoredPosition().y) - section->Size().y * (1.0f - section->Pivot().y);
    // Position 1 is the top, 0 the bottom. With content 2000 high, a viewport of 1000 and a
    // section 400 high with pivot 0.5 at y -1000, top is 800 and the position 1 - 800 / 1000 =
    // 0.2. A section starting beyond the range clamps to 0.
    scrollRect->SetVerticalNormalizedPosition(std::clamp(1.0f - top / range, 0.0f, 1.0f));
}

}  // namespace game
