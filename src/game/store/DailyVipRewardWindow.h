#pragma once

#include "game/gui/WindowKind.h"
#include "game/store/StoreDialogView.h"

namespace game {

// The VIP daily gift: today's hard-currency bonus, already credited when it shows.
class DailyVipRewardWindow final : public StoreDialogView {
public:
    static constexpr WindowKind Kind{
        .resourceName = "DailyVipRewardWindow", .onTop = true, .dialog = true};

    void SetReward(const CurrencyValue& value);
    // "rewardText" and the dialog's "closeButtons".
    void BindProperties(engine::PropertyBinder& binder) override;

private:
    engine::Text* rewardText = nullptr;
};

}  // namespace game
