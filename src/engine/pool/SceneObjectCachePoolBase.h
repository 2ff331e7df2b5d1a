#pragma once

#include <unordered_map>
#include <vector>

#include "engine/pool/SceneObjectPoolBase.h"

namespace engine {

// A scene-object pool that also remembers which of its objects are out.
template <typename T>
class SceneObjectCachePoolBase : public SceneObjectPoolBase<T> {
public:
    using SceneObjectPoolBase<T>::SceneObjectPoolBase;
    using SceneObjectPoolBase<T>::PopItem;

    T& PopItem(Node* parent, Vector3 position, float rotation) override {
        T& item = SceneObjectPoolBase<T>::PopItem(parent, position, rotation);
        spawnedInstances.emplace(&item, Ref<T>(&item));
        return item;
    }
    void PushItem(T& item) override {
        SceneObjectPoolBase<T>::PushItem(item);
        spawnedInstances.erase(&item);
    }

    // The objects out of this pool now (destroyed ones left out).
    std::vector<T*> SpawnedItems() const {
        std::vector<T*> items;
        for (const auto& [item, alive] : spawnedInstances) {
            if (alive) items.push_back(item);
        }
        return items;
    }
    bool IsThisPoolInstance(const T& item) const {
        const auto found = spawnedInstances.find(const_cast<T*>(&item));
        return found != spawnedInstances.end() && found->second;
    }
    // Pushes back every object that is out, one by one, then forgets them all.
    void ClearAllSpawnedInstances() {
        for (T* item : SpawnedItems()) SceneObjectPoolBase<T>::PushItem(*item);
        spawnedInstances.clear();
    }

private:
    std::unordered_map<T*, Ref<T>> spawnedInstances;
};

}  // namespace engine
