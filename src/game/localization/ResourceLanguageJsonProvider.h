#pragma once

#include <filesystem>

#include "game/localization/ILanguageJsonProvider.h"

namespace game {

// Reads language resources from "Localization/Android/<code>.json" under the resources folder.
// The code must be one of the shipped language codes: the caller checks it before asking
// (LocalizationManager), and a code with anything but letters, digits, '-' and '_' is refused
// here too, so a code never reaches a path unchecked.
class ResourceLanguageJsonProvider final : public ILanguageJsonProvider {
public:
    explicit ResourceLanguageJsonProvider(std::filesystem::path resourcesRoot);

    std::optional<LanguageJson> GetLanguageJson(std::string_view name) const override;

    // The file of a language code, or empty for a code that cannot name one.
    std::filesystem::path FileOf(std::string_view name) const;

private:
    std::filesystem::path root;
};

}  // namespace game
