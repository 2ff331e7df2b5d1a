#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace game {

// A last-in, first-out stack of callbacks; an entry may be empty (it then does nothing). Push
// returns a handle by which its owner removes exactly its own entry, wherever it stands, so a
// window that closes while another was opened above it leaves the other's entry in place.
class CallbackStack final {
public:
    using Callback = std::function<void()>;
    using Handle = std::uint64_t;  // 0 is no entry

    std::size_t Count() const { return entries.size(); }
    // The top entry; throws std::out_of_range when the stack is empty.
    const Callback& Peek() const;
    // Removes the top entry; throws std::out_of_range when the stack is empty.
    void Pop();
    Handle Push(Callback callback);
    // Removes the entry of this handle; nothing when it is gone already.
    void Remove(Handle handle);

private:
    struct Entry {
        Handle handle;
        Callback callback;
    };
    std::vector<Entry> entries;
    Handle lastHandle = 0;
};

}  // namespace game
