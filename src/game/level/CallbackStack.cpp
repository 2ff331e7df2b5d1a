/*
 * Keeps callbacks in a vector whose back is the top; the shared entries let a handle, which holds
 * them weakly, outlive the stack.
 */
#include "game/level/CallbackStack.h"

#include <algorithm>
#include <stdexcept>

namespace game {

CallbackStack::CallbackStack() : entries(std::make_shared<Entries>()) {}

std::size_t CallbackStack::Count() const { return entries->items.size(); }

// The reference points into the vector, so a push or removal can invalidate it.
const CallbackStack::Callback& CallbackStack::Peek() const {
    if (entries->items.empty()) throw std::out_of_range("Peek on an empty callback stack");
    return entries->items.back().callback;
}

CallbackStackEntry CallbackStack::Push(Callback callback) {
    const std::uint64_t id = ++entries->lastId;
    entries->items.push_back({id, std::move(callback)});
    return CallbackStackEntry(entries, id);
}

CallbackStackEntry CallbackStack::PushBottom(Callback callback) {
    const std::uint64_t id = ++entries->lastId;
    entries->items.insert(entries->items.begin(), {id, std::move(callback)});
    return CallbackStackEntry(entries, id);
}

// Searches by id because PushBottom breaks id order: two pushes, then PushBottom, leave 3, 1, 2.
// An absent id changes nothing.
void CallbackStack::Entries::Remove(std::uint64_t entryId) {
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const Item& item) { return item.id == entryId; });
    if (found != items.end()) items.erase(found);
}

}  // namespace game
