#pragma once

#include "engine/routines/Routine.h"
#include "game/foundation/TimeSpan.h"
#include "game/gui/WindowKind.h"
#include "game/store/StoreDialogView.h"

namespace engine {
class Node;
class ScrollRect;
}  // namespace engine

namespace game {

// The market: one scroll view of four sections (VIP, boosters, hard currency, soft currency).
// The controller fills the sections with cards, one per entry, in data order.
class MarketWindow final : public StoreDialogView {
public:
    static constexpr WindowKind Kind{.resourceName = "MarketWindow", .onTop = true, .dialog = true};

    engine::Event<> VipButtonClicked;
    engine::Event<> NoAdsButtonClicked;

    // Each card shows its name (a localization key) and returns its buy button. A booster's
    // duration shows its hours component ("{0}h": 36 hours read 12h).
    engine::Button& AddBoosterCard(std::string_view icon, std::string_view nameKey,
                                   TimeSpan duration, const CurrencyValue& price);
    engine::Button& AddHardCurrencyCard(std::string_view icon, std::string_view nameKey,
                                        const CurrencyValue& reward, std::string price);
    engine::Button& AddSoftCurrencyCard(std::string_view icon, std::string_view nameKey,
                                        const CurrencyValue& reward, const CurrencyValue& price);
    void SetDisableAdsPriceText(const std::string& text);
    void SetActiveVipGroup(bool isActive);
    void SetActiveDisableAdsGroup(bool isActive);
    // Scrolls the section's top to the top of the view, a frame later once the layout is built.
    void SelectSection(int sectionIndex);

    // "scrollRect", "vipGroup", "vipButton", "boosterList", "hardCurrencyList", "softCurrencyList",
    // "disableAdsGroup", "disableAdsPriceText", "disableAdsButton" and the "closeButtons".
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;

private:
    engine::Routine ScrollToSection(int sectionIndex);

    engine::ScrollRect* scrollRect = nullptr;
    engine::Node* vipGroup = nullptr;
    engine::Button* vipButton = nullptr;
    engine::Node* boosterList = nullptr;
    engine::Node* hardCurrencyList = nullptr;
    engine::Node* softCurrencyList = nullptr;
    engine::Node* disableAdsGroup = nullptr;
    engine::Text* disableAdsPriceText = nullptr;
    engine::Button* disableAdsButton = nullptr;
    engine::Subscription vipClick;
    engine::Subscription noAdsClick;
};

}  // namespace game
