#pragma once

#include "game/gui/WindowKind.h"
#include "game/store/StoreDialogView.h"

namespace game {

// Shows what the creatures earned while the player was away, with "take" and "take x2 for a
// video" (hidden while no video can be shown).
class PiggyBankWindow final : public StoreDialogView {
public:
    static constexpr WindowKind Kind{
        .resourceName = "PiggyBankWindow", .onTop = true, .dialog = true};

    engine::Event<> ClaimRewardClicked;
    engine::Event<> ClaimX2RewardClicked;

    void SetReward(const CurrencyValue& value);
    void SetX2Available(bool available);
    // "rewardText", "claimButton", "claimX2Button".
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;

private:
    engine::Text* rewardText = nullptr;
    engine::Button* claimButton = nullptr;
    engine::Button* claimX2Button = nullptr;
    engine::Subscription claimClick;
    engine::Subscription claimX2Click;
};

}  // namespace game
