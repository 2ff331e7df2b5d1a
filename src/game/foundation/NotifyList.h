#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "game/foundation/INotifyListReadOnly.h"

namespace game {

// An observable list. Every change raises its event once the list is in its new state, and
// no change compares values: writing an element that is already there still raises
// ItemChanged. Handlers get copies that stay valid while the list changes under them. A bad
// index, or a change while the list is being walked, throws before anything is changed
// (std::out_of_range, std::logic_error). Movable; subscribers follow the moved list.
template <typename T>
class NotifyList final : public INotifyListReadOnly<T> {
public:
    using typename INotifyListReadOnly<T>::Iterator;
    using typename INotifyListReadOnly<T>::ItemChangedHandler;
    using typename INotifyListReadOnly<T>::ItemAddedHandler;
    using typename INotifyListReadOnly<T>::ItemRemovedHandler;
    using typename INotifyListReadOnly<T>::ItemsClearedHandler;

    NotifyList() = default;
    NotifyList(NotifyList&& other) noexcept
        : items(std::move(other.items)),
          itemChanged(std::move(other.itemChanged)),
          itemAdded(std::move(other.itemAdded)),
          itemRemoved(std::move(other.itemRemoved)),
          itemsCleared(std::move(other.itemsCleared)) {}
    NotifyList& operator=(NotifyList&& other) noexcept {
        items = std::move(other.items);
        itemChanged = std::move(other.itemChanged);
        itemAdded = std::move(other.itemAdded);
        itemRemoved = std::move(other.itemRemoved);
        itemsCleared = std::move(other.itemsCleared);
        return *this;
    }
    ~NotifyList() override = default;

    const T& Item(int index) const override {
        CheckIndex(index, Count() - 1);
        return items[static_cast<std::size_t>(index)];
    }
    int Count() const override { return static_cast<int>(items.size()); }
    const std::vector<T>& Value() const override { return items; }
    Iterator begin() const override { return Iterator(items, 0, activeWalks); }
    Iterator end() const override { return Iterator(items, items.size(), activeWalks); }

    // Stores `value` at `index`, then raises ItemChanged(index, old, value).
    void SetItem(int index, T value) {
        CheckNotWalking();
        CheckIndex(index, Count() - 1);
        T& slot = items[static_cast<std::size_t>(index)];
        T oldValue = std::exchange(slot, value);
        OnItemChanged(index, oldValue, value);
    }

    // Appends, then raises ItemAdded(Count() - 1, value).
    void Add(T value) {
        CheckNotWalking();
        items.push_back(value);
        OnItemAdded(Count() - 1, value);
    }

    // Appends every element first, then raises ItemAdded once per new index in ascending order.
    void AddRange(std::vector<T> values) {
        CheckNotWalking();
        const int firstIndex = Count();
        items.insert(items.end(), values.begin(), values.end());
        for (std::size_t i = 0; i < values.size(); ++i) {
            OnItemAdded(firstIndex + static_cast<int>(i), values[i]);
        }
    }

    // Inserts before `index` (0..Count()), then raises ItemAdded(index, value).
    void Insert(int index, T value) {
        CheckNotWalking();
        CheckIndex(index, Count());
        items.insert(items.begin() + index, value);
        OnItemAdded(index, value);
    }

    // Removes the first element equal to `value` and raises ItemRemoved(index, value); returns
    // false, changing nothing and raising nothing, when there is none.
    bool Remove(const T& value) {
        CheckNotWalking();
        const auto found = std::find(items.begin(), items.end(), value);
        if (found == items.end()) return false;
        const int index = static_cast<int>(found - items.begin());
        T removed = std::move(*found);
        items.erase(found);
        OnItemRemoved(index, removed);
        return true;
    }

    // Empties the list and raises ItemsCleared, also when it was empty already (no ItemRemoved).
    void Clear() {
        CheckNotWalking();
        items.clear();
        itemsCleared.Raise();
    }

    // Raise an event without changing the list, for an owner whose element changed inside.
    void OnItemAdded(int index, const T& value) { itemAdded.Raise(index, value); }
    void OnItemRemoved(int index, const T& value) { itemRemoved.Raise(index, value); }
    void OnItemChanged(int index, const T& oldValue, const T& newValue) {
        itemChanged.Raise(index, oldValue, newValue);
    }

    [[nodiscard]] engine::Subscription SubscribeItemChanged(
        ItemChangedHandler handler) const override {
        return itemChanged.Subscribe(std::move(handler));
    }
    [[nodiscard]] engine::Subscription SubscribeItemAdded(ItemAddedHandler handler) const override {
        return itemAdded.Subscribe(std::move(handler));
    }
    [[nodiscard]] engine::Subscription SubscribeItemRemoved(
        ItemRemovedHandler handler) const override {
        return itemRemoved.Subscribe(std::move(handler));
    }
    [[nodiscard]] engine::Subscription SubscribeItemsCleared(
        ItemsClearedHandler handler) const override {
        return itemsCleared.Subscribe(std::move(handler));
    }

private:
    static void CheckIndex(int index, int maxIndex) {
        if (index < 0 || index > maxIndex) {
            throw std::out_of_range("NotifyList index " + std::to_string(index) + " outside 0.." +
                                    std::to_string(maxIndex));
        }
    }
    void CheckNotWalking() const {
        if (activeWalks > 0) throw std::logic_error("NotifyList changed while it is being walked");
    }

    std::vector<T> items;
    // Subscribing is not a change of the list, so read-only holders may subscribe.
    mutable engine::Event<int, const T&, const T&> itemChanged;
    mutable engine::Event<int, const T&> itemAdded;
    mutable engine::Event<int, const T&> itemRemoved;
    mutable engine::Event<> itemsCleared;
    // Iterators alive on this list. They point at this counter, so a move does not carry it.
    mutable int activeWalks = 0;
};

}  // namespace game
