#include "game/level/CallbackStack.h"

#include <algorithm>
#include <stdexcept>

namespace game {

const CallbackStack::Callback& CallbackStack::Peek() const {
    if (entries.empty()) throw std::out_of_range("Peek on an empty callback stack");
    return entries.back().callback;
}

void CallbackStack::Pop() {
    if (entries.empty()) throw std::out_of_range("Pop on an empty callback stack");
    entries.pop_back();
}

CallbackStack::Handle CallbackStack::Push(Callback callback) {
    entries.push_back({++lastHandle, std::move(callback)});
    return lastHandle;
}

void CallbackStack::Remove(Handle handle) {
    const auto found = std::find_if(entries.begin(), entries.end(), [handle](const Entry& entry) {
        return entry.handle == handle;
    });
    if (found != entries.end()) entries.erase(found);
}

}  // namespace game
