/*
 * Checks that resource mistakes are found by reading alone, without instantiating a template. Each
 * test writes its files into a resource folder, starts a headless app on it and expects an error
 * whose text leads to the fault. Folder checks cover damaged files, missing templates and
 * templates that contain themselves; a separate test covers the list of sorting layers.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/App.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"
#include "engine/scene/TemplateCheck.h"
#include "support/HeadlessApp.h"
#include "support/TempResources.h"

namespace {

// A smallest valid template: a root with a name and nothing else.
constexpr const char* Plain = R"({"root": {"name": "Plain"}})";

TEST(TemplateCheckTest, ABrokenTemplateIsFoundBeforeAnyWindowOpens) {
    struct Case {
        const char* name;
        // A map, not a single text, because a cycle or a missing target may involve several files.
        std::map<std::string, std::string> files;
        const char* expected;
    };
    // The cycle messages spell out the route taken: A names B as its root and B has A as a child,
    // giving GUI/A -> GUI/B -> GUI/A. For damaged files only the template's path is required.
    const Case cases[] = {
        {"cut short", {{"GUI/Window.json", R"({"root": {"name": "Win)"}}, "GUI/Window"},
        {"no root", {{"GUI/Window.json", R"({"name": "Window"})"}}, "GUI/Window"},
        {"itself",
         {{"GUI/Window.json", R"({"root": {"children": [{"template": "GUI/Window"}]}})"}},
         "Template GUI/Window contains itself: GUI/Window -> GUI/Window"},
        {"itself through another",
         {{"GUI/A.json", R"({"root": {"template": "GUI/B"}})"},
          {"GUI/B.json", R"({"root": {"children": [{"template": "GUI/A"}]}})"}},
         "contains itself: GUI/A -> GUI/B -> GUI/A"},
        {"a template that is not there",
         {{"GUI/Window.json", R"({"root": {"template": "GUI/Gone"}})"}},
         "GUI/Gone"},
    };
    for (const Case& c : cases) {
        engine::AppOptions options = testing_support::HeadlessOptions();
        options.resources = testing_support::MakeResources(c.files);
        engine::App app(options);
        try {
            engine::TemplateCheck::CheckFolders(app.GetResources(), {"GUI"});
            ADD_FAILURE() << c.name << ": passed";
        } catch (const engine::ResourceError& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos)
                << c.name << ": " << error.what();
        }
    }
    // The counterpart to the failures: one template using another is fine as long as the chain
    // ends, here at Plain.
    engine::AppOptions options = testing_support::HeadlessOptions();
    options.resources = testing_support::MakeResources(
        {{"GUI/A.json", R"({"root": {"template": "GUI/Plain"}})"}, {"GUI/Plain.json", Plain}});
    engine::App app(options);
    EXPECT_NO_THROW(engine::TemplateCheck::CheckFolders(app.GetResources(), {"GUI"}));
}

TEST(TemplateCheckTest, ASortingLayerThatIsNoNameIsReportedWithItsPlace) {
    engine::AppOptions options = testing_support::HeadlessOptions();
    options.resources = testing_support::MakeResources(
        {{"SortingLayers.json", R"({"layers": ["Background", 7, "Default"]})"}});
    engine::App app(options);
    try {
        // The layer asked for is itself well formed, yet the look-up must fail, because one bad
        // entry spoils the whole list. Places count from zero, so the 7 is at /layers/1.
        app.GetResources().SortingLayerValue("Background");
        ADD_FAILURE() << "read";
    } catch (const engine::ResourceError& error) {
        EXPECT_NE(std::string(error.what())
                      .find("SortingLayers: /layers/1: expected a layer name, found number"),
                  std::string::npos)
            << error.what();
    }
}

}  // namespace
