#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/pool/DefaultInstantiater.h"
#include "engine/pool/IPoolCallbackHandler.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace engine {

// Recycles scene objects made from one template; T is the component on each instance's root
// that callers work with. Idle objects are inactive and parked under the pool's parent; they
// come back last in, first out, keeping their state (the pool resets nothing). An object that
// implements IPoolCallbackHandler is told around every pop and push. Objects destroyed while
// idle are skipped.
template <typename T>
class SceneObjectPoolBase {
public:
    static_assert(std::is_base_of_v<Component, T>);

    // Makes objects through `instantiater`, or through a DefaultInstantiater on the parent's
    // scene when none is given.
    SceneObjectPoolBase(const Template& objectTemplate, Node& inPoolParent,
                        IInstantiater* instantiater = nullptr)
        : objectTemplate(&objectTemplate), inPoolParent(&inPoolParent) {
        if (instantiater == nullptr) {
            ownInstantiater = std::make_unique<DefaultInstantiater>(inPoolParent.GetScene());
            instantiater = ownInstantiater.get();
        }
        this->instantiater = instantiater;
    }
    SceneObjectPoolBase(const SceneObjectPoolBase&) = delete;
    SceneObjectPoolBase& operator=(const SceneObjectPoolBase&) = delete;
    virtual ~SceneObjectPoolBase() = default;

    const Template& GetTemplate() const { return *objectTemplate; }

    // Makes `count` objects under the pool's parent and pushes each, so they start idle.
    void PrePoolItems(int count) {
        for (int i = 0; i < count; ++i) PushItem(Create(inPoolParent.Get(), Vector3{}, 0));
    }

    // At the world origin, unrotated.
    T& PopItem(Node* parent) { return PopItem(parent, Vector3{}, 0); }
    T& PopItem(Node* parent, Vector3 position) { return PopItem(parent, position, 0); }
    // The most recently pushed idle object (or a new one) under `parent`, at that world position
    // and rotation, active.
    virtual T& PopItem(Node* parent, Vector3 position, float rotation) {
        T* item = TakeIdle();
        if (item == nullptr) item = &Create(parent, position, rotation);
        IPoolCallbackHandler* callbacks = dynamic_cast<IPoolCallbackHandler*>(item);
        if (callbacks != nullptr) callbacks->PrePopFromPoolCallback();
        Node& node = item->GetNode();
        node.SetParent(parent, false);
        node.SetPosition(position);
        node.SetRotation(rotation);
        node.SetActive(true);
        if (callbacks != nullptr) callbacks->PostPopFromPoolCallback();
        return *item;
    }
    // Deactivates the object and parks it under the pool's parent.
    virtual void PushItem(T& item) {
        IPoolCallbackHandler* callbacks = dynamic_cast<IPoolCallbackHandler*>(&item);
        if (callbacks != nullptr) callbacks->PrePushToPoolCallback();
        Node& node = item.GetNode();
        node.SetActive(false);
        node.SetParent(inPoolParent.Get(), false);
        if (callbacks != nullptr) callbacks->PostPushToPoolCallback();
        itemsStack.emplace_back(&item);
    }

    std::size_t IdleCount() const {
        std::size_t count = 0;
        for (const Ref<T>& item : itemsStack) count += item ? 1 : 0;
        return count;
    }

private:
    T* TakeIdle() {
        while (!itemsStack.empty()) {
            T* item = itemsStack.back().Get();
            itemsStack.pop_back();
            if (item != nullptr && !item->IsDestroyed()) return item;
        }
        return nullptr;
    }

    T& Create(Node* parent, Vector3 position, float rotation) {
        Node& node = instantiater->Instantiate(*objectTemplate, position, rotation, parent);
        T* item = node.GetComponent<T>();
        if (item == nullptr) {
            instantiater->Destroy(node);
            throw std::logic_error("Template " + objectTemplate->Path() +
                                   " has no component of the pool's type on its root");
        }
        return *item;
    }

    const Template* objectTemplate;
    Ref<Node> inPoolParent;
    std::unique_ptr<DefaultInstantiater> ownInstantiater;
    IInstantiater* instantiater = nullptr;
    std::vector<Ref<T>> itemsStack;  // idle objects, the top is the back
};

}  // namespace engine
