#pragma once

#include <memory>
#include <string>

#include "game/states/JsonDocument.h"
#include "game/states/JsonNode.h"
#include "game/states/JsonWriter.h"

namespace game::testing {

// The saved JSON text of a state, as a provider would write it.
template <typename T>
std::string ToJson(T& state) {
    std::string text;
    JsonWriter writer(text);
    state.Write(writer);
    return text;
}

// A state read from a saved text, as a provider would read it; throws on an unreadable text.
template <typename T>
T FromJson(const std::string& text) {
    const JsonDocument document = JsonDocument::Parse(text);
    T state;
    state.Read(document.Root());
    return state;
}

// The same for a root that cannot be copied.
template <typename T>
std::unique_ptr<T> ReadRoot(const std::string& text) {
    const JsonDocument document = JsonDocument::Parse(text);
    auto root = std::make_unique<T>();
    root->Read(document.Root());
    return root;
}

}  // namespace game::testing
