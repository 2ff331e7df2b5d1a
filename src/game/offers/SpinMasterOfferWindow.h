#pragma once

#include "game/gui/WindowKind.h"
#include "game/offers/OfferWindowBase.h"

namespace game {

// The spin master offer: a bigger spin cap for good, with the count-down and the buy button.
class SpinMasterOfferWindow final : public OfferWindowBase {
public:
    static constexpr WindowKind Kind{
        .resourceName = "SpinMasterOfferWindow", .onTop = true, .dialog = true};

    // "+5 spins to your limit forever", in the player's language.
    void SetMaxSpinCountReward(int count);
    void SetLocalizator(ILocalizator* localizator) override;

    // "maxSpinCountText", "capText" and the base's.
    void BindProperties(engine::PropertyBinder& binder) override;

private:
    void ShowReward();

    engine::Text* maxSpinCountText = nullptr;
    engine::Text* capText = nullptr;  // the big "+5" on the badge
    engine::Subscription languageChanged;
    int count = 0;
};

}  // namespace game
