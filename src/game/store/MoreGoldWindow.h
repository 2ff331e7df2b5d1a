#pragma once

#include "game/data/BoosterTypes.h"
#include "game/foundation/TimeSpan.h"
#include "game/gui/WindowKind.h"
#include "game/store/StoreDialogView.h"

namespace game {

// Offers an income booster (x2, or x4 while x2 runs) for a video: its rate, how long it runs,
// and the claim button (hidden while no video can be shown).
class MoreGoldWindow final : public StoreDialogView {
public:
    static constexpr WindowKind Kind{
        .resourceName = "MoreGoldWindow", .onTop = true, .dialog = true};

    engine::Event<> Claimed;

    void SetupX2(TimeSpan duration);
    void SetupX4(TimeSpan duration);
    void SetClaimAvailable(bool available);

    // "descriptionText", "rateText", "timeText", "claimButton" and the "closeButtons".
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;

private:
    void Setup(const char* rate, TimeSpan duration);

    engine::Text* descriptionText = nullptr;
    engine::Text* rateText = nullptr;
    engine::Text* timeText = nullptr;
    engine::Button* claimButton = nullptr;
    engine::Subscription claimClick;
};

}  // namespace game
