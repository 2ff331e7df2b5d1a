#pragma once

#include "game/data/BoosterTypes.h"
#include "game/foundation/TimeSpan.h"
#include "game/gui/DialogWindowControllerBase.h"
#include "game/store/MoreGoldWindow.h"

namespace game {

class IBoosterControllersProvider;
class IGameStatesSaver;
class IRewardedVideos;

struct MoreGoldWindowModel {
    BoosterTypes Type = BoosterTypes::IncreaseSoftCurrencyIncome_x2;
    TimeSpan Duration;
};

// More gold for a video: an "x2" or "x4" video extends that income booster by the duration and
// saves; the window closes when the video does. Only the two income boosters are offered.
class MoreGoldWindowController final
    : public DialogWindowControllerBase<MoreGoldWindowModel, MoreGoldWindow> {
public:
    MoreGoldWindowController(IBoosterControllersProvider& boosters,
                             IGameStatesSaver& gameStatesSaver, IRewardedVideos* videos,
                             CallbackStack& cancelStack);

protected:
    bool CanBeCanceled() const override { return true; }
    void InternalLoadModel(const MoreGoldWindowModel& model) override;
    void InternalConnectView(MoreGoldWindow& view) override;
    void InternalDisconnectView(MoreGoldWindow& view) override;

private:
    const char* Placement() const;

    IBoosterControllersProvider& boosters;
    IGameStatesSaver& gameStatesSaver;
    IRewardedVideos* videos;
    engine::Subscription claimed;
};

}  // namespace game
