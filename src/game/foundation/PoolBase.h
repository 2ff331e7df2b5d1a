#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/foundation/IPoolCallbackHandler.h"

namespace game {

// Recycles objects that come and go often (saved unit and egg entries, list controllers)
// instead of creating and destroying them. An object is owned by whoever holds its
// unique_ptr: the pool while it is idle, the caller once popped. Idle objects come back last
// in, first out, and unchanged: the pool resets nothing, so a recycled object keeps its fields
// from its last use and its address. A derived pool says how to create an object and may act
// on every pop and push; an object that implements IPoolCallbackHandler is told around both.
template <typename T>
class PoolBase {
public:
    PoolBase() = default;
    PoolBase(const PoolBase&) = delete;
    PoolBase& operator=(const PoolBase&) = delete;
    virtual ~PoolBase() = default;

    // Creates `count` objects and pushes each, as if they had been popped and given back.
    void PrePoolItems(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) PushItem(CreateNewItem());
    }

    // The most recently pushed idle object, or a new one when none is idle.
    std::unique_ptr<T> PopItem() {
        std::unique_ptr<T> item;
        if (itemsStack.empty()) {
            item = CreateNewItem();
        } else {
            item = std::move(itemsStack.back());
            itemsStack.pop_back();
        }
        IPoolCallbackHandler* callbacks = CallbacksOf(*item);
        if (callbacks != nullptr) callbacks->PrePopFromPoolCallback();
        PopItemHandler(*item);
        if (callbacks != nullptr) callbacks->PostPopFromPoolCallback();
        return item;
    }

    // Gives an object back for reuse; throws std::invalid_argument for an empty pointer.
    void PushItem(std::unique_ptr<T> item) {
        if (item == nullptr) throw std::invalid_argument("PoolBase::PushItem of no object");
        IPoolCallbackHandler* callbacks = CallbacksOf(*item);
        if (callbacks != nullptr) callbacks->PrePushToPoolCallback();
        PushItemHandler(*item);
        if (callbacks != nullptr) callbacks->PostPushToPoolCallback();
        itemsStack.push_back(std::move(item));
    }

    std::size_t IdleCount() const { return itemsStack.size(); }

protected:
    virtual std::unique_ptr<T> CreateItem() = 0;
    virtual void PopItemHandler(T& /*item*/) {}
    virtual void PushItemHandler(T& /*item*/) {}

private:
    std::unique_ptr<T> CreateNewItem() {
        std::unique_ptr<T> item = CreateItem();
        if (item == nullptr) throw std::logic_error("PoolBase::CreateItem returned no object");
        return item;
    }

    static IPoolCallbackHandler* CallbacksOf(T& item) {
        if constexpr (std::is_base_of_v<IPoolCallbackHandler, T>) {
            return &item;
        } else if constexpr (std::is_polymorphic_v<T>) {
            return dynamic_cast<IPoolCallbackHandler*>(&item);
        } else {
            return nullptr;
        }
    }

    std::vector<std::unique_ptr<T>> itemsStack;  // idle objects, the top is the back
};

}  // namespace game
