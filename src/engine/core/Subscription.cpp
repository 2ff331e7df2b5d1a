/*
 * Ties a handler's registration to the lifetime of a movable object. The registry is held weakly,
 * so a subscription never keeps its event alive, and id 0 means there is nothing to remove.
 */
#include "engine/core/Subscription.h"

#include <utility>

namespace engine {

Subscription::Subscription(std::weak_ptr<detail::EventRegistry> registry,
                           std::uint64_t registrationId)
    : registry(std::move(registry)), registrationId(registrationId) {}

// The source's id becomes 0, so its destructor does not remove the registration that moved here.
Subscription::Subscription(Subscription&& other) noexcept
    : registry(std::move(other.registry)), registrationId(std::exchange(other.registrationId, 0)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // The registration held so far is removed before the new one replaces it.
        Reset();
        registry = std::move(other.registry);
        registrationId = std::exchange(other.registrationId, 0);
    }
    return *this;
}

Subscription::~Subscription() { Reset(); }

void Subscription::Reset() {
    if (registrationId != 0) {
        if (auto alive = registry.lock()) alive->Remove(registrationId);
    }
    Release();
}

void Subscription::Release() {
    registry.reset();
    registrationId = 0;
}

bool Subscription::IsActive() const { return registrationId != 0 && !registry.expired(); }

}  // namespace engine
