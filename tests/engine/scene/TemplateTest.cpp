#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/render/TextRenderer.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateError.h"
#include "support/HeadlessApp.h"
#include "support/TempResources.h"

namespace {

int probesAwake = 0;

// A view component as the game writes them: values and references read from its template.
class Probe : public engine::Component {
public:
    void BindProperties(engine::PropertyBinder& binder) override {
        binder.Value("speed", speed);
        binder.Reference("label", label);
        binder.OptionalReference("text", text);
        binder.TemplateRef("spawn", spawn);
    }

    float speed = 1;
    engine::Node* label = nullptr;
    engine::TextRenderer* text = nullptr;
    const engine::Template* spawn = nullptr;
    bool boundWhenAwake = false;
    bool instanceActiveWhenAwake = false;

protected:
    void Awake() override {
        ++probesAwake;
        boundWhenAwake = label != nullptr;
        instanceActiveWhenAwake = label->ActiveInHierarchy();
    }
};

engine::AppOptions OptionsWith(const std::map<std::string, std::string>& files) {
    engine::AppOptions options = testing_support::HeadlessOptions();
    options.resources = testing_support::MakeResources(files);
    return options;
}

const char* const Chest = R"({"root": {"name": "Chest", "position": [0, 1],
    "components": [{"type": "Probe", "label": "Lid"}],
    "children": [{"name": "Lid"}]}})";

TEST(TemplateTest, BuildsTheTreeAndBindsEveryComponentBeforeAnyWakes) {
    const char* unit = R"({"root": {"name": "Unit", "scale": 2,
        "components": [{"type": "Probe", "speed": 2.5, "label": "Body/Label", "text": "/Body/Label",
                        "spawn": "Level/Chest"}],
        "children": [
          {"name": "Body", "position": [1, 0, -0.5], "rotation": 90, "children": [
            {"name": "Label", "components": [{"type": "TextRenderer", "text": "x3", "fontSize": 20}]}]},
          {"template": "Level/Chest", "name": "Prize", "active": false}
        ]}})";
    engine::App app(OptionsWith({{"Level/Unit.json", unit}, {"Level/Chest.json", Chest}}));
    app.Components().Register<Probe>("Probe");
    probesAwake = 0;
    engine::Node& parent = app.GetScene().CreateNode("Field");
    parent.SetLocalPosition({10, 0, 0});
    engine::Node& root = app.GetScene().Instantiate(app.GetResources().LoadTemplate("Level/Unit"),
                                                    &parent, {3, 4, 0});

    EXPECT_EQ(root.Name(), "Unit");
    EXPECT_EQ(root.Position(), (engine::Vector3{3, 4, 0})) << "placed in the world";
    Probe& probe = *root.GetComponent<Probe>();
    EXPECT_FLOAT_EQ(probe.speed, 2.5f);
    ASSERT_NE(probe.text, nullptr);
    EXPECT_EQ(probe.text->Text(), "x3");
    EXPECT_EQ(probe.label, root.Find("Body/Label"));
    ASSERT_NE(probe.spawn, nullptr);
    EXPECT_EQ(probe.spawn->Path(), "Level/Chest");
    EXPECT_TRUE(probe.boundWhenAwake);
    EXPECT_TRUE(probe.instanceActiveWhenAwake) << "the whole instance is active when it wakes";

    engine::Node* prize = root.Find("Prize");
    ASSERT_NE(prize, nullptr);
    EXPECT_FALSE(prize->ActiveSelf()) << "an override of the nested instance";
    ASSERT_NE(prize->Find("Lid"), nullptr);
    EXPECT_EQ(prize->GetComponent<Probe>()->label, prize->Find("Lid"))
        << "bound within its own template";
    EXPECT_EQ(probesAwake, 1) << "the inactive nested instance has not woken";
    EXPECT_NEAR(root.Find("Body")->Position().x, 5, 1e-4f) << "scale 2 applies to the child";
}

TEST(TemplateTest, BindingProblemsNameTheTemplateThePlaceAndTheProperty) {
    struct Case {
        const char* name;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"unknown type", R"({"root": {"components": [{"type": "Nope"}]}})",
         "Level/Broken: /root/components/0: unknown component type 'Nope'"},
        {"unknown property",
         R"({"root": {"components": [{"type": "Probe", "label": ".", "sped": 2}]}})",
         "Level/Broken: /root/components/0 (Probe): unknown property 'sped'"},
        {"missing node", R"({"root": {"components": [{"type": "Probe", "label": "Body/Lid"}]}})",
         "(Probe) property 'label': no node at 'Body/Lid'"},
        {"missing required reference", R"({"root": {"components": [{"type": "Probe"}]}})",
         "(Probe) property 'label': missing reference"},
        {"wrong component",
         R"({"root": {"components": [{"type": "Probe", "label": ".", "text": "."}]}})",
         "(Probe) property 'text': node 'Broken' has no TextRenderer"},
        {"malformed value",
         R"({"root": {"components": [{"type": "Probe", "label": ".", "speed": "fast"}]}})",
         "(Probe) property 'speed': expected a number"},
        {"template that contains itself",
         R"({"root": {"children": [{"template": "Level/Broken"}]}})",
         "template Level/Broken contains itself"},
        {"unknown node key", R"({"root": {"chidren": []}})", "/root: unknown node key 'chidren'"},
        {"missing template",
         R"({"root": {"components": [{"type": "Probe", "label": ".", "spawn": "Level/None"}]}})",
         "Resource not found: \"Level/None\""},
    };
    for (const Case& c : cases) {
        engine::App app(OptionsWith({{"Level/Broken.json", c.text}}));
        app.Components().Register<Probe>("Probe");
        probesAwake = 0;
        const std::size_t before = app.GetScene().Root().ChildCount();
        try {
            app.GetScene().Instantiate(app.GetResources().LoadTemplate("Level/Broken"));
            ADD_FAILURE() << c.name << ": instantiated";
        } catch (const engine::TemplateError& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos)
                << c.name << ": " << error.what();
        }
        EXPECT_EQ(app.GetScene().Root().ChildCount(), before) << c.name << ": nothing remains";
        EXPECT_EQ(probesAwake, 0) << c.name << ": nothing woke";
    }
}

TEST(TemplateTest, ResourcePathsStayInsideTheResourcesFolder) {
    engine::App app(OptionsWith({{"Level/Chest.json", Chest}}));
    for (const char* path : {"../secret", "/etc/passwd", "Level/../../x", "Level//Chest", ""}) {
        EXPECT_THROW(app.GetResources().LoadJson(path), engine::ResourceError) << path;
    }
    EXPECT_THROW(app.GetResources().LoadTemplate("Level/Missing"), engine::ResourceError);
    EXPECT_TRUE(app.GetResources().Exists("Level/Chest"));
}

TEST(TemplateTest, ATypeNameIsRegisteredOnce) {
    engine::ComponentRegistry registry;
    registry.Register<Probe>("Probe");
    EXPECT_THROW(registry.Register<Probe>("Probe"), std::logic_error);
    EXPECT_EQ(registry.NameOf(typeid(Probe)), "Probe");
    EXPECT_EQ(registry.Create("Unknown"), nullptr);
}

}  // namespace
