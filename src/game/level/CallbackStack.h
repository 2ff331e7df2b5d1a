#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace game {

// A last-in, first-out stack of callbacks; an entry may be empty (it then does nothing).
class CallbackStack final {
public:
    using Callback = std::function<void()>;

    std::size_t Count() const { return entries.size(); }
    // The top entry; throws std::out_of_range when the stack is empty.
    const Callback& Peek() const;
    // Removes the top entry; throws std::out_of_range when the stack is empty.
    void Pop();
    void Push(Callback callback);

private:
    std::vector<Callback> entries;
};

}  // namespace game
