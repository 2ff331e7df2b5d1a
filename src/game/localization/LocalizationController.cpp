/*
 * Owns the loaded languages and points at the current one, which answers the lookups.
 * ChangeLanguage is the one place that moves the pointer and raises the event; AddLanguage goes
 * through it for the first language.
 */
#include "game/localization/LocalizationController.h"

#include <spdlog/spdlog.h>

#include "game/localization/CompositeFormat.h"

namespace game {

bool LocalizationController::LanguageExist(std::string_view name) const {
    return languages.find(name) != languages.end();
}

void LocalizationController::ChangeLanguage(std::string_view name) {
    if (currentLanguage != nullptr && currentLanguage->Name() == name) return;
    const auto found = languages.find(name);
    if (found == languages.end()) return;
    // The map holds each Language by unique_ptr, so this pointer stays good when more languages
    // are added.
    currentLanguage = found->second.get();
    // Raised after the switch, so handlers that look up their texts already get the new language.
    languageChanged.Raise();
}

void LocalizationController::AddLanguage(std::unique_ptr<Language> language) {
    if (language == nullptr) return;
    if (LanguageExist(language->Name())) {
        spdlog::error("Language {} already added", language->Name());
        return;
    }
    // Copied before the move, as the name is needed both as the map key and for ChangeLanguage.
    const std::string name = language->Name();
    languages.emplace(name, std::move(language));
    if (currentLanguage == nullptr) ChangeLanguage(name);
}

engine::Subscription LocalizationController::SubscribeLanguageChanged(
    std::function<void()> handler) {
    return languageChanged.Subscribe(std::move(handler));
}

bool LocalizationController::LocalizeText(std::string_view key, std::string& text) const {
    if (currentLanguage == nullptr) {
        text = key;
        return false;
    }
    return currentLanguage->Localize(key, text);
}

bool LocalizationController::LocalizeTextFormat(std::string_view key, std::string& text,
                                                std::span<const FormatArgument> args) const {
    if (currentLanguage == nullptr) {
        text = key;
        return false;
    }
    // Find gives the stored format without copying it; the arguments are filled in only when the
    // key exists.
    const std::string* format = currentLanguage->Find(key);
    if (format == nullptr) {
        text.clear();
        return false;
    }
    text = CompositeFormat(*format, args);
    return true;
}

}  // namespace game
