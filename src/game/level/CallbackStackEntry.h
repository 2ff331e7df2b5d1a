#pragma once

#include <cstdint>
#include <memory>

namespace game {

namespace detail {
// What an entry handle needs of its stack: a way to take exactly that entry out.
class CallbackStackEntries {
public:
    virtual ~CallbackStackEntries() = default;
    virtual void Remove(std::uint64_t entryId) = 0;
};
}  // namespace detail

// The handle of one entry on a callback stack. Resetting it (or destroying it) removes exactly
// that entry wherever it stands; resetting twice, or after the stack is gone, does nothing.
// Move-only, like an event subscription.
class [[nodiscard]] CallbackStackEntry final {
public:
    CallbackStackEntry() = default;
    CallbackStackEntry(std::weak_ptr<detail::CallbackStackEntries> stack, std::uint64_t entryId);
    CallbackStackEntry(CallbackStackEntry&& other) noexcept;
    CallbackStackEntry& operator=(CallbackStackEntry&& other) noexcept;
    CallbackStackEntry(const CallbackStackEntry&) = delete;
    CallbackStackEntry& operator=(const CallbackStackEntry&) = delete;
    ~CallbackStackEntry();

    void Reset();
    // True while the entry is on its stack.
    bool IsActive() const;

private:
    std::weak_ptr<detail::CallbackStackEntries> stack;
    std::uint64_t entryId = 0;
};

}  // namespace game
