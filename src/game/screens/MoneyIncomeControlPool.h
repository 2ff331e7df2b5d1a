#pragma once

#include <map>

#include "engine/core/Subscription.h"
#include "engine/pool/SceneObjectPoolBase.h"
#include "game/screens/MoneyIncomeControl.h"

namespace game {

// The income pop-ups of one panel: a pop-up handed out is taken back when it raises Despawn.
class MoneyIncomeControlPool final : public engine::SceneObjectPoolBase<MoneyIncomeControl> {
public:
    using SceneObjectPoolBase::PopItem;
    using SceneObjectPoolBase::SceneObjectPoolBase;

    MoneyIncomeControl& PopItem(engine::Node* parent, engine::Vector3 position,
                                float rotation) override;
    void PushItem(MoneyIncomeControl& item) override;

    std::size_t SpawnedCount() const { return despawns.size(); }

private:
    std::map<MoneyIncomeControl*, engine::Subscription> despawns;
};

}  // namespace game
