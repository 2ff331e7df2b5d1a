/*
 * Tests localized text from the bottom up: filling numbered placeholders, looking words up in the
 * current language, and choosing that language from a saved setting. The manager listens to the
 * setting, asks a provider for a language's words when it first needs them, and hands the result
 * to its controller. In-memory doubles stand in for the setting and the provider, and the list of
 * requested codes shows which resources were really read. Log captures check the cases that are
 * reported rather than thrown.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ScopedLogCapture.h"
#include "game/data/LocalizationData.h"
#include "game/foundation/NotifyProperty.h"
#include "game/localization/CompositeFormat.h"
#include "game/localization/ILanguageJsonProvider.h"
#include "game/localization/LocalizationController.h"
#include "game/localization/LocalizationManager.h"
#include "game/states/ILanguageSettingReadOnly.h"

namespace {

using game::FormatArgument;

// Language resources in memory; notes every code it is asked for.
class FakeLanguageJsonProvider final : public game::ILanguageJsonProvider {
public:
    // The list of requested codes is held by reference because the manager takes ownership of the
    // provider; the test can still read the list afterwards, and it must outlive the provider.
    FakeLanguageJsonProvider(std::map<std::string, game::LanguageJson> languages,
                             std::vector<std::string>& asked)
        : languages(std::move(languages)), asked(asked) {}

    std::optional<game::LanguageJson> GetLanguageJson(std::string_view name) const override {
        // The request is noted before the lookup, so codes without a resource are recorded too.
        asked.emplace_back(name);
        const auto found = languages.find(std::string(name));
        if (found == languages.end()) return std::nullopt;
        return found->second;
    }

private:
    std::map<std::string, game::LanguageJson> languages;
    std::vector<std::string>& asked;
};

class LanguageSetting final : public game::ILanguageSettingReadOnly {
public:
    // The saved code is set before a manager can subscribe, so it acts as the value found at start
    // and not as a change.
    explicit LanguageSetting(std::string code) { language.SetValue(std::move(code)); }
    const game::INotifyPropertyReadOnly<std::string>& SelectedLaunguage() const override {
        return language;
    }
    // Public so that a test can change the language as a settings screen would and set off the
    // manager's subscription.
    game::NotifyProperty<std::string> language;
};

TEST(CompositeFormatTest, FillsNumberedPlaceholdersAndKeepsWhatItCannotFill) {
    struct Case {
        const char* format;
        std::vector<FormatArgument> args;
        const char* shown;
    };
    // The rows cover reordering, reuse, literal braces, malformed braces and an index of two
    // digits. An index without an argument keeps its placeholder: {2} with two arguments has
    // indices 0 and 1 only, so it stays as written.
    const Case cases[] = {
        {"{0}/{1}", {3, 10}, "3/10"},
        {"{1} before {0}", {"a", "b"}, "b before a"},
        {"{0} and {0}", {12}, "12 and 12"},
        {"only {0}", {}, "only {0}"},  // a missing argument stays visible
        {"{2}", {1, 2}, "{2}"},
        {"{{0}} is literal", {7}, "{0} is literal"},
        {"{x} {", {1}, "{x} {"},
        {"{0", {1}, "{0"},
        {"{10}", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, "ten"}, "ten"},
        {"Эпоха: {0} существ", {-5}, "Эпоха: -5 существ"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::CompositeFormat(c.format, c.args), c.shown) << c.format;
    }
}

TEST(LocalizationControllerTest, LookupsAndTheirFallbacks) {
    game::LocalizationController controller;
    std::string text;
    EXPECT_FALSE(controller.LocalizeText("Common_ok", text));
    EXPECT_EQ(text, "Common_ok") << "before any language the key itself shows";
    // With no language the key comes back unformatted, and the argument 3 is dropped.
    EXPECT_FALSE(controller.LocalizeTextFormat("Count_format", 3, text));
    EXPECT_EQ(text, "Count_format");

    auto english = std::make_unique<game::Language>("en");
    english->AddWord("Common_ok", "OK");
    english->AddWord("Count_format", "{0}/{1}");
    // Words are added before the language is handed over, because the controller takes ownership
    // and the local pointer is empty afterwards.
    controller.AddLanguage(std::move(english));
    ASSERT_NE(controller.CurrentLanguage(), nullptr) << "the first language becomes current";
    EXPECT_TRUE(controller.LocalizeText("Common_ok", text));
    EXPECT_EQ(text, "OK");
    EXPECT_TRUE(controller.LocalizeTextFormat("Count_format", 3, 10, text));
    EXPECT_EQ(text, "3/10");
    // The two fallbacks differ: with no language the key itself is shown, but once a language is
    // current an unknown key gives an empty text. Both return false, so callers can tell them from
    // a real translation.
    EXPECT_FALSE(controller.LocalizeText("Missing_key", text));
    EXPECT_EQ(text, "") << "a key the language lacks shows nothing";
    EXPECT_FALSE(controller.LocalizeTextFormat("Missing_key", 1, text));
    EXPECT_EQ(text, "");
}

TEST(LocalizationControllerTest, ARepeatedWordOrLanguageIsLoggedAndTheFirstStays) {
    // The capture has to exist before the duplicates are added, since it can report only what is
    // logged during its lifetime.
    engine::ScopedLogCapture log;
    game::Language language("en");
    language.AddWord("Common_ok", "OK");
    language.AddWord("Common_ok", "Okay");
    std::string text;
    language.Localize("Common_ok", text);
    EXPECT_EQ(text, "OK");
    EXPECT_TRUE(log.Contains(spdlog::level::err, "Word with key Common_ok already exist"));

    game::LocalizationController controller;
    controller.AddLanguage(std::make_unique<game::Language>("en"));
    controller.AddLanguage(std::make_unique<game::Language>("en"));
    EXPECT_TRUE(log.Contains(spdlog::level::err, "Language en already added"));
}

class LocalizationManagerTest : public ::testing::Test {
protected:
    // The manager follows the setting passed in by reference, so the tests create the setting
    // first and it is destroyed last. The two resources differ although they look alike: the word
    // for "ru" is in Cyrillic letters, so a comparison tells which language answered.
    std::unique_ptr<game::LocalizationManager> Manager(LanguageSetting& setting) {
        auto provider = std::make_unique<FakeLanguageJsonProvider>(
            std::map<std::string, game::LanguageJson>{
                {"en", {{{"Common_ok", "OK"}}}},
                {"ru", {{{"Common_ok", "ОК"}}}},
            },
            asked);
        return std::make_unique<game::LocalizationManager>(setting, data, std::move(provider));
    }

    // "de" is in the list but its resource is missing.
    game::LocalizationData data{{"en", "ru", "de"}, "en", {{"en", "en"}, {"ru", "ru"}}};
    // Declared in the fixture so that it outlives the provider that writes to it.
    std::vector<std::string> asked;
};

TEST_F(LocalizationManagerTest, FollowsTheSettingAndReadsEachLanguageOnce) {
    LanguageSetting setting("ru");
    auto manager = Manager(setting);
    int changes = 0;
    // Subscribing after construction leaves the initial choice of "ru" out of the count. The
    // returned subscription is kept in a variable so that it lasts to the end of the test.
    auto changed = manager->Localizator().SubscribeLanguageChanged([&] { ++changes; });
    EXPECT_EQ(manager->Localizator().Text("Common_ok"), "ОК");

    setting.language.SetValue("en");
    EXPECT_EQ(manager->Localizator().Text("Common_ok"), "OK");
    // Going back to "ru" is the second counted change and must use the words already loaded. The
    // direct call on the next line selects what is already current, so the count stays at 2.
    setting.language.SetValue("ru");
    manager->SelectLanguage("ru");
    EXPECT_EQ(manager->Localizator().Text("Common_ok"), "ОК");
    EXPECT_EQ(changes, 2) << "selecting the current language again raises nothing";
    EXPECT_EQ(asked, (std::vector<std::string>{"ru", "en"})) << "no resource is read twice";
}

TEST_F(LocalizationManagerTest, AnUnknownOrMissingLanguageFallsBackToTheDefaultAndIsLogged) {
    struct Case {
        const char* saved;
        const char* why;
    };
    const Case cases[] = {
        {"xx", "not among the shipped languages"},
        {"de", "shipped, but its resource is missing"},
        {"../../../../etc/passwd", "a path is not a language"},
        {"", "never chosen"},
    };
    for (const Case& c : cases) {
        // The manager of the previous row used the same list, so it is emptied to judge this row
        // alone.
        asked.clear();
        // The fallback is logged while the manager is built, so the capture has to come first.
        engine::ScopedLogCapture log;
        LanguageSetting setting(c.saved);
        auto manager = Manager(setting);
        ASSERT_NE(manager->Localizator().CurrentLanguage(), nullptr) << c.why;
        EXPECT_EQ(manager->Localizator().CurrentLanguage()->Name(), "en") << c.why;
        EXPECT_TRUE(log.Contains(spdlog::level::warn,
                                 std::string("Language \"") + c.saved +
                                     "\" is not available; showing the default language \"en\""))
            << c.why;
        // Only listed codes may reach the provider. "de" is listed and is asked for before the
        // fallback; the other saved values have to be turned down earlier, so a saved path is not
        // used as a resource name.
        for (const std::string& name : asked) {
            EXPECT_TRUE(name == "en" || name == "de") << c.why << ": asked for " << name;
        }
    }
}

}  // namespace
