#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Subscription.h"
#include "game/localization/FormatArgument.h"

namespace game {

class Language;

// Texts by key in the current language. Every visible text of the game is looked up here;
// views follow LanguageChanged to show the new texts at once.
class ILocalizator {
public:
    virtual ~ILocalizator() = default;

    // The current language, or null before any is loaded.
    virtual const Language* CurrentLanguage() const = 0;
    [[nodiscard]] virtual engine::Subscription SubscribeLanguageChanged(
        std::function<void()> handler) = 0;

    // True with the stored text when the key exists. With no current language the text is the
    // key itself; a key the language lacks gives an empty text. Both return false.
    virtual bool LocalizeText(std::string_view key, std::string& text) const = 0;
    // The same, with the placeholders "{0}", "{1}", ... replaced by the arguments.
    virtual bool LocalizeTextFormat(std::string_view key, std::string& text,
                                    std::span<const FormatArgument> args) const = 0;

    bool LocalizeTextFormat(std::string_view key, const FormatArgument& arg0,
                            std::string& text) const {
        return LocalizeTextFormat(key, text, std::span<const FormatArgument>(&arg0, 1));
    }
    bool LocalizeTextFormat(std::string_view key, const FormatArgument& arg0,
                            const FormatArgument& arg1, std::string& text) const {
        const FormatArgument args[] = {arg0, arg1};
        return LocalizeTextFormat(key, text, args);
    }
    bool LocalizeTextFormat(std::string_view key, const FormatArgument& arg0,
                            const FormatArgument& arg1, const FormatArgument& arg2,
                            std::string& text) const {
        const FormatArgument args[] = {arg0, arg1, arg2};
        return LocalizeTextFormat(key, text, args);
    }

    // The text of the key, whatever the lookup gave.
    std::string Text(std::string_view key) const {
        std::string text;
        LocalizeText(key, text);
        return text;
    }
};

}  // namespace game
