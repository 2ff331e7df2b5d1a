#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/level/CallbackStackEntry.h"

namespace game {

// A last-in, first-out stack of callbacks; an entry may be empty (it then does nothing).
// Push hands back the entry's handle: its owner removes exactly that entry by resetting or
// dropping the handle, wherever the entry stands, so owners that close out of order never take
// each other's entries (nor the bottom one) off the stack.
class CallbackStack final {
public:
    using Callback = std::function<void()>;

    CallbackStack();
    CallbackStack(const CallbackStack&) = delete;
    CallbackStack& operator=(const CallbackStack&) = delete;

    std::size_t Count() const;
    // The top entry; throws std::out_of_range when the stack is empty.
    const Callback& Peek() const;
    // Adds an entry on top; it stays until the returned handle is reset or destroyed.
    CallbackStackEntry Push(Callback callback);
    // Adds an entry under all others: what the back key does when nothing else is open, however
    // many windows opened before it was added.
    CallbackStackEntry PushBottom(Callback callback);

private:
    struct Entries final : detail::CallbackStackEntries {
        struct Item {
            std::uint64_t id;
            Callback callback;
        };
        std::vector<Item> items;
        std::uint64_t lastId = 0;

        void Remove(std::uint64_t entryId) override;
    };

    std::shared_ptr<Entries> entries;
};

}  // namespace game
