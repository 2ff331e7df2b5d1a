#pragma once

#include <cstdint>
#include <memory>

namespace engine {

namespace detail {
// What a subscription needs of the event it belongs to: a way to take one registration out.
class EventRegistry {
public:
    virtual ~EventRegistry() = default;
    virtual void Remove(std::uint64_t registrationId) = 0;
};
}  // namespace detail

// One registration of a handler on an event. Resetting it (or destroying it) removes exactly that
// registration; resetting twice, or after the event is gone, does nothing. Move-only.
class [[nodiscard]] Subscription final {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventRegistry> registry, std::uint64_t registrationId);
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription();

    void Reset();
    // Leaves the handler registered for as long as the event lives.
    void Release();
    bool IsActive() const;

private:
    std::weak_ptr<detail::EventRegistry> registry;
    std::uint64_t registrationId = 0;
};

}  // namespace engine
