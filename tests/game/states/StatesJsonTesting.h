#pragma once

#include <string>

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
    const nlohmann::json document = JsonNode::Parse(text);
    T state;
    state.Read(JsonNode(document, ""));
    return state;
}

}  // namespace game::testing
