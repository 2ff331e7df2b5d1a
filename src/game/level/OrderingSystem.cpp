/*
 * Holds plain pointers to registered components without owning them and sorts that same list on
 * each pass. A component must unregister before it is destroyed, or the next pass would read a
 * dangling pointer.
 */
#include "game/level/OrderingSystem.h"

#include <algorithm>

#include "game/level/IOrderingComponent.h"

namespace game {

void OrderingSystem::RegisterComponent(IOrderingComponent& component) {
    // Registering twice has no effect; a duplicate would take two indices.
    if (std::find(orderingComponentList.begin(), orderingComponentList.end(), &component) ==
        orderingComponentList.end())
        orderingComponentList.push_back(&component);
}

void OrderingSystem::UnregisterComponent(IOrderingComponent& component) {
    std::erase(orderingComponentList, &component);
}

void OrderingSystem::UpdateOrdering() {
    std::sort(orderingComponentList.begin(), orderingComponentList.end(),
              [](const IOrderingComponent* a, const IOrderingComponent* b) {
                  return a->Position().y > b->Position().y;
              });
    for (std::size_t i = 0; i < orderingComponentList.size(); ++i)
        orderingComponentList[i]->SetOrderIndex(static_cast<int>(i));
}

}  // namespace game
