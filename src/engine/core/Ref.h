#pragma once

#include <memory>

#include "engine/core/Object.h"

namespace engine {

// A non-owning pointer to a scene object that turns null once the object is freed, so that
// tweens, routines, pools and input can hold nodes and components without dangling.
template <typename T>
class Ref final {
public:
    Ref() = default;
    Ref(T* object)  // NOLINT: implicit, like a pointer
        : object(object), token(object != nullptr ? Token(*object) : std::weak_ptr<const void>()) {}

    T* Get() const { return token.expired() ? nullptr : object; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Ref(); }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    static std::weak_ptr<const void> Token(const T& object) {
        return static_cast<const Object&>(object).LifeToken();
    }

    T* object = nullptr;
    std::weak_ptr<const void> token;
};

}  // namespace engine
