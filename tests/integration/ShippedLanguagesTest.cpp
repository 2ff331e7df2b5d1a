/*
 * Holds the shipped language files against each other, against the label fonts and against the
 * window templates. The codes come from the list in Database.json, and small helpers turn each
 * language into a map of texts, sets of placeholders and code points for the tests to compare. The
 * first three tests need only the files, with SDL_ttf for the glyphs, while the last one builds an
 * app and opens real windows on its stack. The messages name the language and the key, so that a
 * gap can be found from the test output alone.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>

#include "engine/app/App.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/app/GameComponents.h"
#include "game/app/LaunchOptions.h"
#include "game/gui/Gui/GuiController.h"
#include "game/gui/Gui/Window.h"
#include "game/gui/GuiController.h"
#include "game/localization/LocalizationController.h"
#include "game/localization/LocalizedText.h"
#include "game/localization/LocalizedTexts.h"
#include "game/localization/ResourceLanguageJsonProvider.h"
#include "support/HeadlessApp.h"

namespace {

const std::filesystem::path Resources = HATCHVERSE_RESOURCES_DIR;

// Both parse() and at() throw when the file or a key is missing, so a broken database fails the
// calling test instead of yielding an empty list that would check nothing.
std::vector<std::string> ShippedLanguages() {
    std::ifstream file(Resources / "Database.json");
    const nlohmann::json database = nlohmann::json::parse(file);
    return database.at("LocalizationData").at("Languages").get<std::vector<std::string>>();
}

// Every shipped language by code, read as the game reads it.
std::map<std::string, game::LanguageJson> ReadLanguages() {
    const game::ResourceLanguageJsonProvider provider(Resources);
    std::map<std::string, game::LanguageJson> languages;
    for (const std::string& code : ShippedLanguages()) {
        std::optional<game::LanguageJson> json = provider.GetLanguageJson(code);
        // A listed language without a resource is recorded as a failure and left out of the map,
        // so the others are still checked.
        EXPECT_TRUE(json.has_value()) << code << " is listed but has no resource";
        if (json) languages.emplace(code, std::move(*json));
    }
    return languages;
}

// A repeated key keeps its first text, because emplace does not overwrite. The map is then smaller
// than the word list, which the key test uses to find repeats: three words with two equal keys
// give a map of two.
std::map<std::string, std::string> Texts(const game::LanguageJson& json) {
    std::map<std::string, std::string> texts;
    for (const game::KeyValuePair& word : json.words) texts.emplace(word.key, word.text);
    return texts;
}

// Collects the distinct numbered placeholders, whatever their order or count, since a translation
// may move or repeat them. "{0} of {1}" and "{1}: {0}, {0}" both give {0} and {1}. Braces holding
// anything but digits are not matched.
std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{\d+\})");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
         it != std::sregex_iterator(); ++it) {
        found.insert(it->str());
    }
    return found;
}

// Decodes UTF-8, taking the length of each character from its first byte. The text must be well
// formed: a stray continuation byte would be read as the start of a two-byte character.
std::u32string Codepoints(const std::string& utf8) {
    std::u32string result;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        // The mask strips the length bits from the first byte. The letter Я is D0 AF: D0 gives
        // length 2 and mask 1F, leaving 10, and the next byte adds its low six bits, 2F, so the
        // result is 42F.
        char32_t codepoint = length == 1 ? byte : byte & (0xFF >> (length + 1));
        // The second condition stops at the end of the string, so a character cut short does not
        // read past it.
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k) {
            codepoint = (codepoint << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        result.push_back(codepoint);
        i += length;
    }
    return result;
}

// The file a family of Fonts/Fonts.json opens: the first of its paths that exists.
std::filesystem::path FontFile(const std::string& family) {
    // An unknown family makes at() throw. The order of the paths matters, since a later one is
    // reached only when those before it are not regular files.
    std::ifstream file(Resources / "Fonts" / "Fonts.json");
    const nlohmann::json fonts = nlohmann::json::parse(file).at("fonts");
    for (const std::string& path : fonts.at(family).get<std::vector<std::string>>()) {
        const std::filesystem::path candidate = std::filesystem::path(path).is_absolute()
                                                    ? std::filesystem::path(path)
                                                    : Resources / path;
        if (std::filesystem::is_regular_file(candidate)) return candidate;
    }
    // The empty path means that none of the listed files exists. The font test turns it into a
    // null handle and fails with the name of the family.
    return {};
}

TEST(ShippedLanguagesTest, EveryLanguageHasExactlyTheKeysAndPlaceholdersOfTheDefault) {
    const auto languages = ReadLanguages();
    ASSERT_TRUE(languages.contains("en"));
    const auto reference = Texts(languages.at("en"));
    // The default language goes through the loop too. Its keys match themselves, but it is still
    // checked for repeated keys and empty texts.
    for (const auto& [code, json] : languages) {
        const auto texts = Texts(json);
        EXPECT_EQ(texts.size(), json.words.size()) << code << " repeats a key";
        for (const auto& [key, text] : reference) {
            const auto found = texts.find(key);
            if (found == texts.end()) {
                ADD_FAILURE() << code << " lacks " << key;
                // Without an entry there is no text to compare, so the check moves on to the next
                // key.
                continue;
            }
            EXPECT_FALSE(found->second.empty()) << code << ": " << key << " is empty";
            EXPECT_EQ(Placeholders(found->second), Placeholders(text))
                << code << ": " << key << " \"" << found->second << "\"";
        }
        // The loop above finds only missing keys. This one goes the other way and finds keys that
        // the default does not have.
        for (const auto& [key, text] : texts) {
            EXPECT_TRUE(reference.contains(key)) << code << " has the extra key " << key;
        }
    }
}

TEST(ShippedLanguagesTest, AnOfferIsCalledAtTheStoreWhatItsWindowCallsIt) {
    const std::pair<const char*, const char*> names[] = {
        {"Product_spinmaster", "SpinMasterOfferWindow_title"},
        {"Product_starterkit", "StarterKitOfferWindow_title"},
    };
    for (const auto& [code, json] : ReadLanguages()) {
        const auto texts = Texts(json);
        // A missing key makes at() throw, which ends the test with a failure rather than comparing
        // two empty texts.
        for (const auto& [product, title] : names)
            EXPECT_EQ(texts.at(product), texts.at(title)) << code << ": " << product;
    }
}

// A letter that neither a label's font nor its fallback holds is drawn as a box.
TEST(ShippedLanguagesTest, EveryLetterIsInEachLabelFontOrItsFallback) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    // Calls TTF_Quit on every way out, including a failed ASSERT. The literal serves only as a
    // non-null pointer, since unique_ptr skips the deleter for null. It is declared before the
    // fonts, so they are closed first, as SDL_ttf requires.
    const std::unique_ptr<const char, void (*)(const char*)> ttf("",
                                                                 [](const char*) { TTF_Quit(); });
    using FontHandle = std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>;
    // Gives a null handle when no file is found or the font cannot be opened, and a null handle is
    // never passed to TTF_CloseFont.
    const auto open = [](const char* family) {
        const std::filesystem::path file = FontFile(family);
        return FontHandle(file.empty() ? nullptr : TTF_OpenFont(file.string().c_str(), 16),
                          TTF_CloseFont);
    };
    const auto languages = ReadLanguages();
    // Each label family is paired with the fallback that stands in for its missing letters. Bold
    // and Condensed share one.
    const std::pair<const char*, const char*> labelFonts[] = {
        {"Regular", "Fallback"}, {"Bold", "FallbackBold"}, {"Condensed", "FallbackBold"}};
    for (const auto& [family, fallbackFamily] : labelFonts) {
        const FontHandle font = open(family);
        const FontHandle fallback = open(fallbackFamily);
        ASSERT_NE(font, nullptr) << family << ": " << TTF_GetError();
        ASSERT_NE(fallback, nullptr) << fallbackFamily << ": " << TTF_GetError();
        for (const auto& [code, json] : languages) {
            for (const game::KeyValuePair& word : json.words) {
                for (const char32_t c : Codepoints(word.text)) {
                    // A letter is reported only if both fonts lack it; one of the two is enough.
                    if (TTF_GlyphIsProvided32(font.get(), c) == 0 &&
                        TTF_GlyphIsProvided32(fallback.get(), c) == 0) {
                        // The cast prints the code point as a number, so a missing Я would read
                        // U+42f.
                        ADD_FAILURE() << code << ": " << word.key << " has U+" << std::hex
                                      << static_cast<std::uint32_t>(c) << ", in neither " << family
                                      << " nor " << fallbackFamily;
                    }
                }
            }
        }
    }
}

// Opens every window template under GUI/ on the game's window stack with the localizator of
// each shipped language; every localized label must find its key.
TEST(ShippedLanguagesTest, EveryWindowOpensWithAllItsLabelsLocalizedInEveryLanguage) {
    engine::App app(testing_support::HeadlessOptions());
    game::LaunchOptions launch;
    launch.dataDirectory = HATCHVERSE_TEST_WORK_DIR;
    // The components are registered before the first template is instantiated, because templates
    // are built from the components in this registry.
    game::RegisterGameComponents(app.Components(), launch);
    auto& stack = app.GetScene().Instantiate<game::Gui::GuiController>(
        app.GetResources().LoadTemplate("Gui"));
    game::LocalizationController localization;
    const game::ResourceLanguageJsonProvider provider(Resources);
    for (const std::string& code : ShippedLanguages()) {
        auto language = std::make_unique<game::Language>(code);
        const std::optional<game::LanguageJson> json = provider.GetLanguageJson(code);
        ASSERT_TRUE(json.has_value()) << code;
        for (const game::KeyValuePair& word : json->words) language->AddWord(word.key, word.text);
        localization.AddLanguage(std::move(language));
    }
    game::WindowServices services;
    // Only a pointer is stored, so localization has to outlive the services and the facade.
    // Declaring it before them ensures that.
    services.localizator = &localization;
    game::GuiController facade(stack, services);

    int windows = 0;
    for (const std::string& path : app.GetResources().JsonPaths()) {
        // With a start position of 0, rfind tests only the beginning of the path, so it works as a
        // prefix check. Widgets are parts of windows and are not opened on their own.
        if (path.rfind("GUI/", 0) != 0 || path.rfind("GUI/Widgets/", 0) == 0) continue;
        const auto document = app.GetResources().LoadJson(path);
        if (!document->contains("root")) continue;
        // Drops the four characters of "GUI/", since ShowWindow takes the name below that folder.
        const std::string name = path.substr(4);
        // A trial instance shows whether the root carries a window. It is destroyed before
        // ShowWindow creates the one under test, so the two are never in the scene together.
        engine::Node& probe = app.GetScene().Instantiate(app.GetResources().LoadTemplate(path));
        const bool isWindow = probe.GetComponent<game::Gui::Window>() != nullptr;
        app.GetScene().DestroyImmediate(probe);
        if (!isWindow) continue;
        ++windows;
        game::Gui::Window& window = stack.ShowWindow(name, true);
        std::vector<std::string> keys;
        for (auto* label : window.GetNode().GetComponentsInChildren<game::LocalizedText>(true)) {
            keys.push_back(label->Key());
        }
        for (auto* labels : window.GetNode().GetComponentsInChildren<game::LocalizedTexts>(true)) {
            // Keys() is called twice here, so it has to return a reference to one container;
            // iterators from two copies would not form a range.
            keys.insert(keys.end(), labels->Keys().begin(), labels->Keys().end());
        }
        for (const std::string& code : ShippedLanguages()) {
            // The window stays open while the language changes, so its labels go through each
            // switch as well.
            localization.ChangeLanguage(code);
            for (const std::string& key : keys) {
                std::string text;
                EXPECT_TRUE(localization.LocalizeText(key, text))
                    << name << ": " << code << " lacks " << key;
            }
        }
        // Closed and given a frame before the next template, so that the windows do not pile up on
        // the stack.
        window.Close();
        app.StepFrames(1);
    }
    // Without a lower bound, a path filter that matched nothing would let the test pass.
    EXPECT_GE(windows, 2) << "the loader and the era-full dialog at least";
}

}  // namespace
