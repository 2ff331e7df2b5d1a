/*
 * Keeps the texts of one language in a map and looks them up. Localize copies what Find returns,
 * so both agree on which keys exist.
 */
#include "game/localization/Language.h"

#include <spdlog/spdlog.h>

namespace game {

void Language::AddWord(std::string key, std::string text) {
    if (wordsDictionary.contains(key)) {
        spdlog::error("Word with key {} already exist", key);
        return;
    }
    wordsDictionary.emplace(std::move(key), std::move(text));
}

bool Language::Localize(std::string_view key, std::string& text) const {
    if (const std::string* found = Find(key)) {
        text = *found;
        return true;
    }
    text.clear();
    return false;
}

// The pointer leads into the map, so it must not be used after this Language is gone.
const std::string* Language::Find(std::string_view key) const {
    const auto found = wordsDictionary.find(key);
    return found == wordsDictionary.end() ? nullptr : &found->second;
}

}  // namespace game
