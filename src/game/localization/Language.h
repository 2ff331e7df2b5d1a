#pragma once

#include <string>
#include <string_view>

#include "game/data/StringMap.h"

namespace game {

// The texts of one language by key; its name is the language code ("en", "ru"), which is also
// the name of its resource.
class Language final {
public:
    explicit Language(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    // A key that is already present logs "Word with key {0} already exist" and keeps the first
    // text.
    void AddWord(std::string key, std::string text);
    // True with the text when the key exists; false with an empty text otherwise.
    bool Localize(std::string_view key, std::string& text) const;
    // The stored text, or null; no copy.
    const std::string* Find(std::string_view key) const;
    std::size_t WordCount() const { return wordsDictionary.size(); }

private:
    std::string name;
    StringMap<std::string> wordsDictionary;
};

}  // namespace game
