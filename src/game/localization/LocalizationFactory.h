#pragma once

#include <memory>
#include <string_view>

#include "game/localization/ILanguageJsonProvider.h"
#include "game/localization/Language.h"

namespace game {

// Builds a language from its resource: every word in file order.
class LocalizationFactory final {
public:
    explicit LocalizationFactory(const ILanguageJsonProvider& jsonProvider)
        : jsonProvider(jsonProvider) {}

    // Null when the language has no resource.
    std::unique_ptr<Language> CreateLanguage(std::string_view name) const;

private:
    const ILanguageJsonProvider& jsonProvider;
};

}  // namespace game
