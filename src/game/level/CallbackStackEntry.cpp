/*
 * Implements a handle that takes its entry off the stack through a weak reference, so it doesn't
 * keep the stack's entries alive. Moving leaves the source with id 0 and no stack, so one handle
 * alone is responsible for an entry.
 */
#include "game/level/CallbackStackEntry.h"

#include <utility>

namespace game {

CallbackStackEntry::CallbackStackEntry(std::weak_ptr<detail::CallbackStackEntries> stack,
                                       std::uint64_t entryId)
    : stack(std::move(stack)), entryId(entryId) {}

CallbackStackEntry::CallbackStackEntry(CallbackStackEntry&& other) noexcept
    : stack(std::move(other.stack)), entryId(std::exchange(other.entryId, 0)) {}

CallbackStackEntry& CallbackStackEntry::operator=(CallbackStackEntry&& other) noexcept {
    // Without this check a self-move would remove the handle's own entry.
    if (this != &other) {
        // The entry held so far must go first, or it would stay on the stack with no handle to
        // remove it.
        Reset();
        stack = std::move(other.stack);
        entryId = std::exchange(other.entryId, 0);
    }
    return *this;
}

CallbackStackEntry::~CallbackStackEntry() { Reset(); }

void CallbackStackEntry::Reset() {
    // The lock keeps the entries alive during the removal and yields null once the stack is gone.
    if (const std::shared_ptr<detail::CallbackStackEntries> owner = stack.lock())
        owner->Remove(entryId);
    stack.reset();
    entryId = 0;
}

bool CallbackStackEntry::IsActive() const { return !stack.expired() && entryId != 0; }

}  // namespace game
