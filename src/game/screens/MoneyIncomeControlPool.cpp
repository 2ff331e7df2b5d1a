/*
 * Ties each pop-up handed out to a subscription on its Despawn event, which brings it back through
 * PushItem.
 */
#include "game/screens/MoneyIncomeControlPool.h"

namespace game {

MoneyIncomeControl& MoneyIncomeControlPool::PopItem(engine::Node* parent, engine::Vector3 position,
                                                    float rotation) {
    MoneyIncomeControl& control = SceneObjectPoolBase::PopItem(parent, position, rotation);
    despawns[&control] =
        control.Despawn.Subscribe([this](MoneyIncomeControl& done) { PushItem(done); });
    return control;
}

void MoneyIncomeControlPool::PushItem(MoneyIncomeControl& item) {
    // SpawnedCount counts these entries, so a returned pop-up must leave the map.
    despawns.erase(&item);
    SceneObjectPoolBase::PushItem(item);
}

}  // namespace game
