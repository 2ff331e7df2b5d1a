#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "game/foundation/CurrencyValue.h"
#include "game/gui/ControllerValueBase.h"
#include "game/world/CombineCreaturesRewardModel.h"
#include "game/world/IProgressRewardView.h"

namespace game {

// The merge-count reward of a planet: once its upgrade is bought every merge counts (after its
// effect has flown to the bar), and a count that reaches or passes the level's target pays the
// planet's reward and starts again from zero. With the bar shown the top panel flies the reward
// and pays it when it lands; with no bar connected it is paid at once, so it is never lost.
class CombineCreaturesRewardController final
    : public ControllerValueBase<CombineCreaturesRewardModel, IProgressRewardView> {
public:
    // A merge at this world position counts: the top panel flies its effect to the bar and
    // answers with VfxPlayEnded.
    engine::Event<engine::Vector2> UnitsCombined;
    // The count was reached: fly `reward` from the bar's start position, then pay it.
    engine::Event<engine::Vector2, const CurrencyValue&> RewardClaimingStarted;

    // Called by the planet after every merge; nothing while the upgrade is not bought.
    void UnitsCombine(engine::Vector2 position);
    // The merge effect reached the bar: count the merge, pay when the target is reached.
    void VfxPlayEnded();

protected:
    void InternalConnectView(IProgressRewardView& view) override;
    void InternalDisconnectView(IProgressRewardView& view) override;

private:
    // The bought level, -1 when none or no model is loaded.
    int UpgradeLevel() const;
    // The merges that pay at `level`; none when the level is not bought or has no record.
    std::optional<int> TargetCombinesCount(int level) const;
    int SavedCount() const;
    void ShowLevel(IProgressRewardView& view, int level) const;

    engine::Subscription upgradeLevelChanged;
};

}  // namespace game
