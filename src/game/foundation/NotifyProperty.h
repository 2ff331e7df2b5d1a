#pragma once

#include <utility>

#include "engine/core/Event.h"
#include "game/foundation/INotifyPropertyReadOnly.h"

namespace game {

// An observable value. Writing a value equal to the stored one does nothing; writing another
// stores it first and then calls every handler with it, so a handler reading Value() already
// sees it. Values compare with ==, which gives the rules the game relies on for every kind of
// T: numbers and enumerations by value, std::optional<std::string> with "no text" distinct from
// the empty text, and raw pointers by identity with nullptr as "no object".
// Movable, so that saved-state classes can hold it; subscribers follow the moved value.
template <typename T>
class NotifyProperty : public INotifyPropertyReadOnly<T> {
public:
    using typename INotifyPropertyReadOnly<T>::ValueChangedHandler;

    NotifyProperty() = default;
    explicit NotifyProperty(T initialValue) : value(std::move(initialValue)) {}
    NotifyProperty(NotifyProperty&&) = default;
    NotifyProperty& operator=(NotifyProperty&&) = default;
    ~NotifyProperty() override = default;

    const T& Value() const override { return value; }

    void SetValue(T newValue) {
        if (IsSameValue(value, newValue)) return;
        value = newValue;
        // Handlers get the written value even if one of them writes again, and nothing of this
        // object is touched after them, so a handler may destroy the property's owner.
        onValueChanged.Raise(newValue);
    }

    [[nodiscard]] engine::Subscription SubscribeOnValueChanged(
        ValueChangedHandler handler) const override {
        return onValueChanged.Subscribe(std::move(handler));
    }

protected:
    virtual bool IsSameValue(const T& stored, const T& candidate) const {
        return stored == candidate;
    }

private:
    T value{};
    // Subscribing is not a change of the value, so read-only holders may subscribe.
    mutable engine::Event<const T&> onValueChanged;
};

}  // namespace game
