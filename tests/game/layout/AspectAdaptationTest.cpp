/*
 * Checks how a layout component picks its anchored position from the screen's shape. A controller
 * turns a screen's width and height into a rounded ratio, the settings choose a group for that
 * ratio, and the component applies the value set of that group or of one reached through
 * fallbacks. Small in-memory settings and a resizable fake screen drive most cases, and the
 * expected result is read back from the RectTransform's x. The rest cover the black line's height,
 * the errors for broken settings and templates, and the settings that ship with the game. The
 * component needs both a settings provider and a controller before a ratio can place it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateError.h"
#include "engine/ui/RectTransform.h"
#include "game/app/GameComponents.h"
#include "game/app/LaunchOptions.h"
#include "game/gui/Window.h"
#include "game/layout/AnchoredPositionAspectAdaptationComponent.h"
#include "game/layout/AspectAdaptationController.h"
#include "game/layout/AspectAdaptationSettingsAsset.h"
#include "game/layout/AspectAdaptationSettingsError.h"
#include "game/layout/AssetAspectAdaptationSettingsProvider.h"
#include "game/layout/IScreenProvider.h"
#include "game/layout/PathAspectAdaptationSettingsProvider.h"
#include "game/layout/TopBlackLineControl.h"
#include "support/HeadlessApp.h"
#include "support/SceneClock.h"
#include "support/TempResources.h"

namespace {

using game::AnchoredPositionAspectAdaptationComponent;
using Parametrs = game::AnchoredPositionAspectAdaptationComponentParametrs;
using Types = game::BaseComponentParametrs::Types;

// Changing width or height announces nothing by itself; the new size counts from the next
// UpdateAspect on the controller that holds this screen. The default 1080x1920 gives 0.56, which
// in GroupsJson matches no condition and so ends at Phone.
class FakeScreen final : public game::IScreenProvider {
public:
    int Width() const override { return width; }
    int Height() const override { return height; }
    int width = 1080;
    int height = 1920;
};

// Runs inline JSON through the same FromJson that the broken-file test exercises, so a mistake in
// a test's JSON throws here instead of yielding empty settings.
game::AssetAspectAdaptationSettingsProvider Settings(const char* json) {
    return game::AssetAspectAdaptationSettingsProvider(
        game::AspectAdaptationSettingsAsset::FromJson(nlohmann::json::parse(json), "test.json"));
}

// Tall (< 0.5), then a second "Tall" that must be ignored, Wide (>= 0.7, falls back to Phone),
// Tablet (>= 0.74 and <= 0.76, falls back to Missing), Phone (always).
constexpr const char* GroupsJson = R"({"SettingsGroup": [
    {"Name": "Tall", "DefaultFallbackGroupName": "Phone",
     "Conditions": {"Conditions": [{"Comparison": "Less", "AspectValue": 0.5}]}},
    {"Name": "Tall", "Conditions": {"Conditions": []}},
    {"Name": "Tablet", "DefaultFallbackGroupName": "Missing",
     "Conditions": {"Conditions": [{"Comparison": "MoreOrEqual", "AspectValue": 0.74},
                                   {"Comparison": 1, "AspectValue": 0.76}]}},
    {"Name": "Wide", "DefaultFallbackGroupName": "Phone",
     "Conditions": {"Conditions": [{"Comparison": "MoreOrEqual", "AspectValue": 0.7}]}},
    {"Name": "Phone"}]})";

// A layout component on a node of its own, seeing a screen the test sizes.
struct AdaptedNode {
    // Members are initialised in declaration order: the clock has to exist before its scene can
    // create the node, and the node before its components. The controller is given the address of
    // the screen, so the screen stands before it and is destroyed after it.
    testing_support::SceneClock clock;
    FakeScreen screen;
    game::AspectAdaptationController controller{&screen};
    engine::Node& node = clock.GetScene().CreateNode("Adapted");
    engine::RectTransform& rect = node.AddComponent<engine::RectTransform>();
    AnchoredPositionAspectAdaptationComponent& component =
        node.AddComponent<AnchoredPositionAspectAdaptationComponent>();

    float ShownX() { return rect.AnchoredPosition().x; }
};

// Y is left at its default because the tests compare x alone. A fallback name matters for
// Types::Fallback, where x is not applied and the named group's set is looked up instead.
Parametrs Set(const char* group, float x, Types type = Types::Custom, const char* fallback = "") {
    Parametrs set;
    set.GroupName = group;
    set.Type = type;
    set.FallbackGroupName = fallback;
    set.X = x;
    return set;
}

TEST(AspectAdaptationTest, TheFirstGroupWhoseConditionsHoldIsAppliedThroughItsFallbacks) {
    struct Case {
        const char* what;
        int width, height;
        std::vector<Parametrs> sets;
        float shownX;  // 999: nothing applied
    };
    // The ratios behind the rows are 1080/2340 = 0.46, 1080/1920 = 0.56, 1200/1600 = 0.75 and
    // 1200/1500 = 0.8. At 0.75 both Tablet and Wide hold, and Tablet wins because it stands
    // earlier in GroupsJson; at 0.8 the upper bound of 0.76 rules Tablet out. In the "naming no
    // group" row Tablet is still the chosen group, so its fallback Missing ends the search
    // although a Wide set is there.
    const std::vector<Case> cases = {
        {"9:19.5 is tall", 1080, 2340, {Set("Tall", 1), Set("Phone", 2)}, 1},
        {"9:16 matches no condition and takes the group that always holds",
         1080,
         1920,
         {Set("Tall", 1), Set("Phone", 2)},
         2},
        {"no set for the tall group: its default fallback", 1080, 2340, {Set("Phone", 2)}, 2},
        {"a Fallback set follows its own group, not the default",
         1080,
         2340,
         {Set("Tall", 0, Types::Fallback, "Wide"), Set("Wide", 3), Set("Phone", 2)},
         3},
        {"3:4 takes the first holding group (Tablet), both of its conditions hold",
         1200,
         1600,
         {Set("Tablet", 4), Set("Wide", 3)},
         4},
        {"a default fallback naming no group applies nothing", 1200, 1600, {Set("Wide", 3)}, 999},
        {"4:5 holds only one Tablet condition, so Wide",
         1200,
         1500,
         {Set("Tablet", 4), Set("Wide", 3)},
         3},
        {"fallbacks that loop apply nothing and end",
         1080,
         2340,
         {Set("Tall", 0, Types::Fallback, "Phone"), Set("Phone", 0, Types::Fallback, "Tall")},
         999},
    };
    // Declared outside the loop so that it outlives every AdaptedNode whose component is handed
    // its address.
    auto settings = Settings(GroupsJson);
    for (const Case& c : cases) {
        AdaptedNode adapted;
        // No set in the table has x = 999, so finding it afterwards proves that the component left
        // the position alone rather than writing a zero.
        adapted.rect.SetAnchoredPosition({999, 0});
        adapted.screen.width = c.width;
        adapted.screen.height = c.height;
        adapted.component.SetGroupItems(c.sets);
        adapted.component.SetSettingsProvider(&settings);
        // The ratio is worked out before the component knows the controller, and no update
        // follows. SetController therefore has to apply the current ratio itself; waiting for the
        // next change would leave x at 999.
        adapted.controller.UpdateAspect();
        adapted.component.SetController(&adapted.controller);
        EXPECT_EQ(adapted.ShownX(), c.shownX) << c.what;
    }
}

TEST(AspectAdaptationTest, AGroupWithoutConditionsFirstAlwaysWins) {
    auto settings = Settings(R"({"SettingsGroup": [{"Name": "Any"},
        {"Name": "Tall", "Conditions": {"Conditions": [{"Comparison": "Less", "AspectValue": 9}]}}]})");
    AdaptedNode adapted;
    adapted.screen.height = 2340;
    // The sets list Tall first while the settings list Any first. The screen is 1080/2340 = 0.46,
    // which also satisfies Tall's "Less than 9", so a result of 5 shows that the order of the
    // settings decides, not the order of the sets.
    adapted.component.SetGroupItems({Set("Tall", 1), Set("Any", 5)});
    adapted.component.SetSettingsProvider(&settings);
    // Here the controller is attached before its first update, so the position arrives through the
    // update, the opposite order to the table test above.
    adapted.component.SetController(&adapted.controller);
    adapted.controller.UpdateAspect();
    EXPECT_EQ(adapted.ShownX(), 5);
}

TEST(AspectAdaptationTest, TheRatioIsRoundedToTwoDecimalsAndTheTopLineFillsTheExtraHeight) {
    struct Case {
        int width, height;
        double aspect;
        int lineHeight;
    };
    // The line heights agree with width / aspect - width * 16 / 9, rounded, with 0 for screens
    // wider than 9:16. For 1080 and 0.56 that is 1928.57 - 1920 = 8.57, so 9; for 1080 and 0.46 it
    // is 2347.83 - 1920 = 427.83, so 428. The 9 on an exact 9:16 screen comes from using the
    // rounded ratio. 1125/1000 is exactly 1.125, and the expected 1.12 pins down that this tie
    // does not round up.
    const Case cases[] = {
        {1080, 1920, 0.56, 9}, {1080, 2340, 0.46, 428}, {540, 1170, 0.46, 214},
        {720, 960, 0.75, 0},   {1920, 1080, 1.78, 0},   {1125, 1000, 1.12, 0},
    };
    for (const Case& c : cases) {
        const double aspect = game::AspectAdaptationController::RoundedAspect(c.width, c.height);
        EXPECT_DOUBLE_EQ(aspect, c.aspect) << c.width << "x" << c.height;
        EXPECT_EQ(game::TopBlackLineControl::LineHeightPixels(aspect, c.width), c.lineHeight)
            << c.width << "x" << c.height;
    }
}

TEST(AspectAdaptationTest, AResizeReappliesOnlyWhenTheRoundedRatioChanges) {
    auto settings = Settings(GroupsJson);
    AdaptedNode adapted;
    adapted.component.SetGroupItems({Set("Tall", 1), Set("Wide", 3), Set("Phone", 2)});
    adapted.component.SetSettingsProvider(&settings);
    adapted.component.SetController(&adapted.controller);
    int raised = 0;
    // Counts the notifications separately from the position, so an update that is raised but
    // happens to set the same x would still be noticed.
    auto counted = adapted.controller.AspectUpdated.Subscribe([&](double) { ++raised; });

    adapted.controller.UpdateAspect();
    EXPECT_EQ(adapted.ShownX(), 2);
    adapted.screen.height = 2340;
    adapted.controller.UpdateAspect();
    EXPECT_EQ(adapted.ShownX(), 1) << "turned tall";
    // 1080/2341 is 0.4613, which rounds to 0.46 just as 1080/2340 does. The position is then set
    // to -1 by hand, a value no set holds, so a second application would overwrite it and show up.
    adapted.screen.height = 2341;
    adapted.rect.SetAnchoredPosition({-1, 0});
    adapted.controller.UpdateAspect();
    EXPECT_EQ(adapted.ShownX(), -1) << "the same rounded ratio does not apply again";
    // 2340/2341 rounds to 1.00, which is past Wide's lower bound of 0.7.
    adapted.screen.width = 2340;
    adapted.controller.UpdateAspect();
    EXPECT_EQ(adapted.ShownX(), 3) << "rotated to landscape";
    // The three are 0.56, 0.46 and 1.00; the step from 2340 to 2341 adds none.
    EXPECT_EQ(raised, 3);
}

TEST(AspectAdaptationTest, AWindowHandsTheSettingsBeforeTheControllerSoTheFirstLayoutIsRight) {
    auto settings = Settings(GroupsJson);
    AdaptedNode adapted;
    adapted.screen.height = 2340;
    adapted.controller.UpdateAspect();
    engine::Node& windowNode = adapted.clock.GetScene().CreateNode("Window");
    game::Window& window = windowNode.AddComponent<game::Window>();
    // The node joins the window before SetServices, because the test gives the component neither
    // provider nor controller directly: the window has to pass them down to it.
    adapted.node.SetParent(&windowNode);
    adapted.component.SetGroupItems({Set("Tall", 1), Set("Phone", 2)});

    game::WindowServices services;
    services.aspectAdaptationController = &adapted.controller;
    services.aspectAdaptationSettingsProvider = &settings;
    // The controller already holds 0.46 at this point and no update comes later. If the controller
    // reached the component before the settings did, there would be nothing to choose a group from
    // at the moment it lays itself out.
    window.SetServices(services);
    EXPECT_EQ(adapted.ShownX(), 1) << "laid out for the tall screen at once, before any frame";
}

TEST(AspectAdaptationTest, ABrokenSettingsFileIsRefusedNamingTheField) {
    struct Case {
        const char* json;
        const char* pointer;
    };
    // Pointers count from zero. In the third row the first group and the first condition of the
    // second group are valid, so the error must carry the position of the bad element, 1 and 1,
    // and not merely the name of the field.
    const Case cases[] = {
        {R"({"Groups": []})", "/SettingsGroup"},
        {R"({"SettingsGroup": [{"DefaultFallbackGroupName": "A"}]})", "/SettingsGroup/0/Name"},
        {R"({"SettingsGroup": [{"Name": "A"}, {"Name": "B", "Conditions": {"Conditions":
            [{"Comparison": "Less", "AspectValue": 0.5}, {"Comparison": 7, "AspectValue": 1}]}}]})",
         "/SettingsGroup/1/Conditions/Conditions/1/Comparison"},
        {R"({"SettingsGroup": [{"Name": "A", "Conditions": {"Conditions":
            [{"Comparison": "Smaller", "AspectValue": 0.5}]}}]})",
         "/SettingsGroup/0/Conditions/Conditions/0/Comparison"},
        {R"({"SettingsGroup": [{"Name": "A", "Conditions": {"Conditions":
            [{"Comparison": "Less", "AspectValue": "wide"}]}}]})",
         "/SettingsGroup/0/Conditions/Conditions/0/AspectValue"},
    };
    for (const Case& c : cases) {
        try {
            game::AspectAdaptationSettingsAsset::FromJson(nlohmann::json::parse(c.json),
                                                          "Broken.json");
            // ADD_FAILURE does not leave the function, so the remaining rows still run. An
            // exception of another type is not caught here and fails the test.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const game::AspectAdaptationSettingsError& error) {
            EXPECT_EQ(error.Pointer(), c.pointer) << error.what();
            EXPECT_NE(std::string(error.what()).find("Broken.json: " + std::string(c.pointer)),
                      std::string::npos)
                << error.what();
        }
    }
}

TEST(AspectAdaptationTest, ATemplateWithABadValueSetIsRefusedNamingTheField) {
    engine::AppOptions options = testing_support::HeadlessOptions();
    options.resources = testing_support::MakeResources({
        {"Broken.json",
         R"({"root": {"name": "Title", "components": [{"type": "RectTransform"},
            {"type": "AnchoredPositionAspectAdaptationComponent", "groupItems": [
              {"GroupName": "Phone", "X": 0, "Y": 10},
              {"GroupName": "Tall", "Type": "Fallback"},
              {"GroupName": "Wide", "X": 0, "Y": "up", "Z": 1}]}]}})"},
    });
    engine::App app(options);
    // Registration comes before Instantiate so that the component type named in the template is
    // known; otherwise the template would be refused for a different reason than its values.
    game::RegisterGameComponents(app.Components(), game::LaunchOptions{});
    try {
        app.GetScene().Instantiate(app.GetResources().LoadTemplate("Broken"));
        FAIL() << "a broken value set was accepted";
    } catch (const engine::TemplateError& error) {
        const std::string message = error.what();
        // All three fields are looked for in one message, so loading has to gather the faults of
        // the whole list instead of stopping at the first. Entry 0 is valid, entry 1 is a Fallback
        // without a group to fall back to, and entry 2 has both a non-numeric Y and an unknown
        // field.
        for (const char* field :
             {"groupItems/1/FallbackGroupName", "groupItems/2/Y", "groupItems/2/Z': unknown field"})
            EXPECT_NE(message.find(field), std::string::npos) << field << " in " << message;
    }
}

TEST(AspectAdaptationTest, TheShippedSettingsGiveEachPhoneShapeItsGroup) {
    engine::Resources resources(HATCHVERSE_RESOURCES_DIR, nullptr, nullptr);
    // Reads the real settings from the game's resource directory, so editing that file can fail
    // this test without any code change.
    const game::PathAspectAdaptationSettingsProvider provider(resources,
                                                              "AspectAdaptationSettings");
    struct Case {
        int width, height;
        const char* group;
    };
    // The ratios are 0.56, 0.46 and 0.75. Unlike GroupsJson, the shipped settings are expected to
    // give 0.75 to Wide.
    const Case cases[] = {{540, 960, "Phone"}, {540, 1170, "Tall"}, {720, 960, "Wide"}};
    for (const Case& c : cases) {
        const auto* group = provider.Settings().ChooseGroup(
            game::AspectAdaptationController::RoundedAspect(c.width, c.height));
        // Has to be fatal, since the next line dereferences the group.
        ASSERT_NE(group, nullptr) << c.width << "x" << c.height;
        EXPECT_EQ(group->Name, c.group) << c.width << "x" << c.height;
    }
}

}  // namespace
