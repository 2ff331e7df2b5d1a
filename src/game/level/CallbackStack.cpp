#include "game/level/CallbackStack.h"

#include <stdexcept>

namespace game {

const CallbackStack::Callback& CallbackStack::Peek() const {
    if (entries.empty()) throw std::out_of_range("Peek on an empty callback stack");
    return entries.back();
}

void CallbackStack::Pop() {
    if (entries.empty()) throw std::out_of_range("Pop on an empty callback stack");
    entries.pop_back();
}

void CallbackStack::Push(Callback callback) { entries.push_back(std::move(callback)); }

}  // namespace game
