#pragma once

#include <functional>

#include "engine/core/Subscription.h"

namespace game {

// What an owner hands out of an observable value: anybody can read it and follow its changes,
// only the owner can change it. Handlers get the new value and run in subscription order.
template <typename T>
class INotifyPropertyReadOnly {
public:
    using ValueChangedHandler = std::function<void(const T& newValue)>;

    virtual ~INotifyPropertyReadOnly() = default;

    virtual const T& Value() const = 0;
    // Follows OnValueChanged until the returned subscription is reset or destroyed.
    [[nodiscard]] virtual engine::Subscription SubscribeOnValueChanged(
        ValueChangedHandler handler) const = 0;

protected:
    INotifyPropertyReadOnly() = default;
    INotifyPropertyReadOnly(const INotifyPropertyReadOnly&) = default;
    INotifyPropertyReadOnly(INotifyPropertyReadOnly&&) = default;
    INotifyPropertyReadOnly& operator=(const INotifyPropertyReadOnly&) = default;
    INotifyPropertyReadOnly& operator=(INotifyPropertyReadOnly&&) = default;
};

}  // namespace game
