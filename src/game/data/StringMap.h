#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace game {

// Hashes texts so that tables keyed by std::string can be searched with a std::string_view.
struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
};

// A table keyed by text whose lookups take any text without copying it.
template <typename T>
using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

}  // namespace game
