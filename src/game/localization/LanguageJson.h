#pragma once

#include <string>
#include <vector>

namespace game {

// One entry of a language resource.
struct KeyValuePair {
    std::string key;
    std::string text;
};

// A language resource as read: {"words": [{"key": ..., "text": ...}, ...]} in file order.
struct LanguageJson {
    std::vector<KeyValuePair> words;
};

}  // namespace game
