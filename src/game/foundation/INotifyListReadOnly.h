#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <vector>

#include "engine/core/Subscription.h"

namespace game {

// What an owner hands out of an observable list: anybody can read it, walk it and follow its
// changes, only the owner can change it. Indices are zero-based. A walk lasts as long as an
// iterator of the list is alive (a range-for loop, for example); changing the list meanwhile
// is a caller error that the list reports instead of invalidating the walk.
template <typename T>
class INotifyListReadOnly {
public:
    class Iterator;
    using ItemChangedHandler = std::function<void(int index, const T& oldValue, const T& newValue)>;
    using ItemAddedHandler = std::function<void(int index, const T& value)>;
    using ItemRemovedHandler = std::function<void(int index, const T& value)>;
    using ItemsClearedHandler = std::function<void()>;

    virtual ~INotifyListReadOnly() = default;

    // Throws std::out_of_range outside 0..Count()-1.
    virtual const T& Item(int index) const = 0;
    virtual int Count() const = 0;
    // The live elements, not a copy.
    virtual const std::vector<T>& Value() const = 0;
    // Walk the elements in index order.
    virtual Iterator begin() const = 0;
    virtual Iterator end() const = 0;

    // Each follows its event until the returned subscription is reset or destroyed.
    [[nodiscard]] virtual engine::Subscription SubscribeItemChanged(
        ItemChangedHandler handler) const = 0;
    [[nodiscard]] virtual engine::Subscription SubscribeItemAdded(
        ItemAddedHandler handler) const = 0;
    [[nodiscard]] virtual engine::Subscription SubscribeItemRemoved(
        ItemRemovedHandler handler) const = 0;
    [[nodiscard]] virtual engine::Subscription SubscribeItemsCleared(
        ItemsClearedHandler handler) const = 0;

protected:
    INotifyListReadOnly() = default;
    INotifyListReadOnly(const INotifyListReadOnly&) = default;
    INotifyListReadOnly(INotifyListReadOnly&&) = default;
    INotifyListReadOnly& operator=(const INotifyListReadOnly&) = default;
    INotifyListReadOnly& operator=(INotifyListReadOnly&&) = default;
};

// Walks the elements of a list and, while it exists, counts as a walk in progress on that list.
template <typename T>
class INotifyListReadOnly<T>::Iterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = const T&;

    Iterator() = default;
    // `activeWalks` is the list's count of live iterators; it must outlive the iterator.
    Iterator(const std::vector<T>& items, std::size_t position, int& activeWalks)
        : items(&items), position(position), activeWalks(&activeWalks) {
        ++activeWalks;
    }
    Iterator(const Iterator& other)
        : items(other.items), position(other.position), activeWalks(other.activeWalks) {
        if (activeWalks != nullptr) ++*activeWalks;
    }
    Iterator& operator=(const Iterator& other) {
        if (other.activeWalks != nullptr) ++*other.activeWalks;
        if (activeWalks != nullptr) --*activeWalks;
        items = other.items;
        position = other.position;
        activeWalks = other.activeWalks;
        return *this;
    }
    ~Iterator() {
        if (activeWalks != nullptr) --*activeWalks;
    }

    reference operator*() const { return (*items)[position]; }
    pointer operator->() const { return &(*items)[position]; }
    Iterator& operator++() {
        ++position;
        return *this;
    }
    Iterator operator++(int) {
        Iterator before = *this;
        ++position;
        return before;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) {
        return a.items == b.items && a.position == b.position;
    }

private:
    const std::vector<T>* items = nullptr;
    std::size_t position = 0;
    int* activeWalks = nullptr;
};

}  // namespace game
