#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Subscription.h"

namespace engine {

// A multicast callback. Handlers run synchronously in the order they subscribed; a handler
// subscribed twice runs twice. Raising takes the handlers registered at that moment: one that
// subscribes during the call is not called this time, one that is unsubscribed during the call
// (itself or another) is skipped. A handler may destroy the event's owner while it runs.
template <typename... Args>
class Event final {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&& other) noexcept
        : registry(std::exchange(other.registry, std::make_shared<Registry>())) {}
    Event& operator=(Event&& other) noexcept {
        if (this != &other) registry = std::exchange(other.registry, std::make_shared<Registry>());
        return *this;
    }

    Subscription Subscribe(Handler handler) {
        const std::uint64_t id = ++registry->lastId;
        registry->entries.push_back(std::make_shared<Entry>(Entry{id, std::move(handler), true}));
        return Subscription(registry, id);
    }

    void Raise(Args... args) const {
        if (registry->entries.empty()) return;
        const std::shared_ptr<Registry> keepAlive = registry;
        const std::vector<std::shared_ptr<Entry>> snapshot = keepAlive->entries;
        for (const std::shared_ptr<Entry>& entry : snapshot) {
            if (entry->registered) entry->handler(args...);
        }
    }

    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

    bool HasSubscribers() const { return !registry->entries.empty(); }
    std::size_t SubscriberCount() const { return registry->entries.size(); }

private:
    struct Entry {
        std::uint64_t id;
        Handler handler;
        bool registered;
    };

    struct Registry final : detail::EventRegistry {
        std::vector<std::shared_ptr<Entry>> entries;
        std::uint64_t lastId = 0;

        void Remove(std::uint64_t registrationId) override {
            auto found = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) {
                return entry->id == registrationId;
            });
            if (found == entries.end()) return;
            (*found)->registered = false;
            entries.erase(found);
        }
    };

    std::shared_ptr<Registry> registry = std::make_shared<Registry>();
};

}  // namespace engine
