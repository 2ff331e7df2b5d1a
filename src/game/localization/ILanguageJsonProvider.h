#pragma once

#include <optional>
#include <string_view>

#include "game/localization/LanguageJson.h"

namespace game {

// Reads the resource of a language by its code.
class ILanguageJsonProvider {
public:
    virtual ~ILanguageJsonProvider() = default;
    // Nothing when the language has no resource; throws LanguageResourceError, naming the file
    // and the JSON pointer, when it has one that cannot be read.
    virtual std::optional<LanguageJson> GetLanguageJson(std::string_view name) const = 0;
};

}  // namespace game
