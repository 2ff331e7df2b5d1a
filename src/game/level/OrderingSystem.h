#pragma once

#include <vector>

namespace game {

class IOrderingComponent;

// Keeps the field's creatures, eggs and boxes drawn back to front by height: each pass sorts
// them by world y, highest first, and hands out the order indices 0, 1, 2 ... so an object lower
// on the screen covers one above it.
class OrderingSystem final {
public:
    void RegisterComponent(IOrderingComponent& component);
    void UnregisterComponent(IOrderingComponent& component);
    void UpdateOrdering();

    std::size_t Count() const { return orderingComponentList.size(); }

private:
    std::vector<IOrderingComponent*> orderingComponentList;
};

}  // namespace game
