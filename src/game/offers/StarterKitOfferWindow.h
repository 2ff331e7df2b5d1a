#pragma once

#include "game/foundation/CurrencyValue.h"
#include "game/gui/WindowKind.h"
#include "game/offers/OfferWindowBase.h"

namespace game {

// The starter kit offer: a pack of crystals and no more interstitial advertisements, with the
// count-down and the buy button.
class StarterKitOfferWindow final : public OfferWindowBase {
public:
    static constexpr WindowKind Kind{
        .resourceName = "StarterKitOfferWindow", .onTop = true, .dialog = true};

    // "💎 150" in the reward chip.
    void SetHardCurrencyReward(const CurrencyValue& value);

    // "hardCurrencyReward" and the base's.
    void BindProperties(engine::PropertyBinder& binder) override;

private:
    engine::Text* hardCurrencyReward = nullptr;
};

}  // namespace game
