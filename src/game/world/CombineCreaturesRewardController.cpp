/*
 * Counts merges towards a target taken from the upgrade level and hands out the reward when it is
 * reached. UnitsCombine only announces a merge; the count changes in VfxPlayEnded, which stores,
 * saves and shows it. The count itself lives in the model's provider, so the controller keeps no
 * copy, and a connected view is refreshed from there whenever the level changes.
 */
#include "game/world/CombineCreaturesRewardController.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace game {

void CombineCreaturesRewardController::UnitsCombine(engine::Vector2 position) {
    if (UpgradeLevel() < 0) return;
    UnitsCombined.Raise(position);
}

void CombineCreaturesRewardController::VfxPlayEnded() {
    const std::optional<int> target = TargetCombinesCount(UpgradeLevel());
    const CombineCreaturesRewardModel& model = Model();
    if (!target || model.CombineCreaturesRewardUpgradeCountProvider == nullptr) return;

    // With a target of 10, a saved 9 becomes 10 and pays; a saved 14 becomes 15 and also pays
    // once. The surplus is dropped, as the count restarts from 0.
    int count = SavedCount() + 1;
    // Reaching or passing: a level with a lower target must not stop the reward for good.
    if (count >= *target) {
        if (IProgressRewardView* view = View()) {
            RewardClaimingStarted.Raise(view->RewardFlyStartPosition(), model.Reward);
        } else if (model.CurrencyController != nullptr) {
            model.CurrencyController->CurrencyDelta(model.Reward);
        } else {
            spdlog::error("Merge reward reached with no bar and no currency controller");
        }
        count = 0;
    }
    // Stored before the save, so the save carries the new count.
    model.CombineCreaturesRewardUpgradeCountProvider->SetCombineCreaturesRewardUpgradeCount(count);
    if (model.GameStatesSaver != nullptr) model.GameStatesSaver->Save();
    if (IProgressRewardView* view = View()) view->SetCurrentValue(count);
}

void CombineCreaturesRewardController::InternalConnectView(IProgressRewardView& view) {
    ControllerValueBase::InternalConnectView(view);
    const UpgradeState* upgrade = Model().CombineCreaturesRewardUpgradeState;
    if (upgrade == nullptr) return;
    // The callback asks for the view anew instead of capturing the one passed in, and the
    // subscription ends on disconnect.
    upgradeLevelChanged = upgrade->UpgradeLevel().SubscribeOnValueChanged([this](const int& level) {
        if (IProgressRewardView* connected = View()) ShowLevel(*connected, level);
    });
    ShowLevel(view, upgrade->UpgradeLevel().Value());
}

void CombineCreaturesRewardController::InternalDisconnectView(IProgressRewardView& view) {
    upgradeLevelChanged.Reset();
    ControllerValueBase::InternalDisconnectView(view);
}

int CombineCreaturesRewardController::UpgradeLevel() const {
    const UpgradeState* upgrade = Model().CombineCreaturesRewardUpgradeState;
    return upgrade == nullptr ? -1 : upgrade->UpgradeLevel().Value();
}

// The negative check must come before the cast: -1 as an unsigned size would be huge and pick the
// last level. With three authored levels, saved level 5 reads index 2.
std::optional<int> CombineCreaturesRewardController::TargetCombinesCount(int level) const {
    const game::CombineCreaturesRewardUpgradeData* data = Model().CombineCreaturesRewardUpgradeData;
    if (level < 0 || data == nullptr || data->UpgradeLevels().empty()) return std::nullopt;
    const auto& levels = data->UpgradeLevels();
    // A saved level beyond the authored ones keeps the highest authored target.
    const std::size_t index = std::min(static_cast<std::size_t>(level), levels.size() - 1);
    return levels[index].TargetCombinesCount();
}

int CombineCreaturesRewardController::SavedCount() const {
    const auto* counter = Model().CombineCreaturesRewardUpgradeCountProvider;
    return counter == nullptr ? 0 : counter->CombineCreaturesRewardUpgradeCount();
}

void CombineCreaturesRewardController::ShowLevel(IProgressRewardView& view, int level) const {
    const std::optional<int> target = TargetCombinesCount(level);
    // Without a target the bar is hidden and its values are left as they were.
    view.SetVisible(target.has_value());
    if (!target) return;
    view.SetMaxSliderValue(*target);
    view.SetCurrentValue(SavedCount());
}

}  // namespace game
