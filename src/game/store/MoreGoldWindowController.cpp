/*
 * Runs the offer of an income booster for a video. The model's type picks the window texts, the
 * video placement and the booster to extend, so all three stay in step. The reward and the closing
 * of the window arrive as separate callbacks from the video.
 */
#include "game/store/MoreGoldWindowController.h"

#include <stdexcept>

#include "game/economy/BoosterController.h"
#include "game/economy/IBoosterControllersProvider.h"
#include "game/states/IGameStatesSaver.h"
#include "game/store/IRewardedVideos.h"

namespace game {

MoreGoldWindowController::MoreGoldWindowController(IBoosterControllersProvider& boosters,
                                                   IGameStatesSaver& gameStatesSaver,
                                                   IRewardedVideos* videos,
                                                   CallbackStack& cancelStack)
    : DialogWindowControllerBase(cancelStack),
      boosters(boosters),
      gameStatesSaver(gameStatesSaver),
      videos(videos) {}

// Throws for other boosters, which lets the rest of the class treat whatever is not x4 as x2.
void MoreGoldWindowController::InternalLoadModel(const MoreGoldWindowModel& model) {
    if (model.Type != BoosterTypes::IncreaseSoftCurrencyIncome_x2 &&
        model.Type != BoosterTypes::IncreaseSoftCurrencyIncome_x4)
        throw std::invalid_argument("More gold offers only the x2 and x4 income boosters");
}

const char* MoreGoldWindowController::Placement() const {
    return Model().Type == BoosterTypes::IncreaseSoftCurrencyIncome_x4 ? "x4" : "x2";
}

void MoreGoldWindowController::InternalConnectView(MoreGoldWindow& view) {
    DialogWindowControllerBase::InternalConnectView(view);
    if (Model().Type == BoosterTypes::IncreaseSoftCurrencyIncome_x4)
        view.SetupX4(Model().Duration);
    else
        view.SetupX2(Model().Duration);
    // Availability is asked once per connect, for the placement that the click will use.
    view.SetClaimAvailable(videos != nullptr && videos->CanShow(Placement()));
    claimed = view.Claimed.Subscribe([this] {
        if (videos == nullptr) return;
        videos->Show(
            Placement(),
            [this] {
                // Time is added only when the video earned its reward, and saved right after.
                // Closing is left to the other callback, so a video abandoned early closes the
                // window without extending the booster.
                boosters.GetBoosterController(Model().Type).AppendTime(Model().Duration);
                gameStatesSaver.Save();
            },
            [this] { Close(); });
    });
}

void MoreGoldWindowController::InternalDisconnectView(MoreGoldWindow& view) {
    claimed.Reset();
    DialogWindowControllerBase::InternalDisconnectView(view);
}

}  // namespace game
