#pragma once

#include "game/states/DateTimeSerializable.h"
#include "game/states/IVipStates.h"

namespace game {

// The saved root "VipStates".
class VipStates final : public IVipStates {
public:
    DateTime LastDailyRewardClaimDate() const override { return _lastDailyRewardClaimDate.Value(); }
    void SetLastDailyRewardClaimDate(DateTime date) override {
        _lastDailyRewardClaimDate.SetValue(date);
    }

    // The saved members in stored order, listed once for writing and reading.
    template <typename Visit>
    void Members(Visit&& visit) {
        visit("_lastDailyRewardClaimDate", _lastDailyRewardClaimDate);
    }
    void Write(JsonWriter& writer);
    void Read(const JsonNode& node);

private:
    DateTimeSerializable _lastDailyRewardClaimDate;
};

}  // namespace game
