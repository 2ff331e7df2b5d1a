/*
 * Checks how JSON templates become live node trees: nodes are built, nested templates are placed
 * inside them, component properties and references are bound, and only then do components wake. A
 * small component, Probe, records what it sees at waking, so that order can be checked afterwards.
 * Tests register Probe with the app before instantiating, because templates refer to components by
 * registered name. The rest covers overrides of nested instances, the errors for faulty templates,
 * the form of resource paths and the component registry.
 */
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
#include "engine/ui/RectTransform.h"
#include "support/HeadlessApp.h"
#include "support/TempResources.h"

namespace {

// Shared by all Probes in the process, so a test that checks the count sets it to zero before
// instantiating.
int probesAwake = 0;

// A view component as the game writes them: values and references read from its template.
class Probe : public engine::Component {
public:
    // Declares one property of each kind. A template that leaves out "label" is refused, while
    // "text" may be absent; a value that is not given keeps the member's initial value, so speed
    // stays 1. The pointer's type decides what a path must lead to: a node for label, a node
    // carrying a TextRenderer for text.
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
    // Notes the state at the moment of waking, since a look after Instantiate could not tell
    // whether binding came before or after. It uses label without a null check, relying on the
    // required reference having been bound first.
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

// A small template with a reference of its own. Others nest it, which shows that "Lid" is sought
// inside the instance and gives the override cases something to aim at.
const char* const Chest = R"({"root": {"name": "Chest", "position": [0, 1],
    "components": [{"type": "Probe", "label": "Lid"}],
    "children": [{"name": "Lid"}]}})";

// The Probe on Unit's root reaches the same node in two ways: "Body/Label" starts from the Probe's
// own node, "/Body/Label" from the root of the template. A nested, inactive Chest is included to
// show that its Probe is bound as well but does not wake.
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
    // The parent stands away from the origin so that world and local placement differ: were {3, 4,
    // 0} taken as local, the root would end up at x = 13.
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
    // The nested Probe asks for "Lid", which Unit does not have directly beneath its root. Finding
    // it shows that the path starts in the Chest instance.
    EXPECT_EQ(prize->GetComponent<Probe>()->label, prize->Find("Lid"))
        << "bound within its own template";
    // Two Probes exist, on Unit and on Prize, and only the first is active.
    EXPECT_EQ(probesAwake, 1) << "the inactive nested instance has not woken";
    // The root is at x = 3 and Body's local x of 1 is doubled by the root's scale: 3 + 2 * 1 = 5.
    EXPECT_NEAR(root.Find("Body")->Position().x, 5, 1e-4f) << "scale 2 applies to the child";
}

TEST(TemplateTest, BindingProblemsNameTheTemplateThePlaceAndTheProperty) {
    struct Case {
        const char* name;
        const char* text;
        const char* expected;
    };
    // Places in the messages are JSON pointers, in which a slash inside a key is written ~1: the
    // override key "Box/Probe" appears as Box~1Probe. Array positions count from zero. A root
    // without a name takes the last part of the template's path, hence the node called 'Broken'.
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
        {"override of an unknown node",
         R"({"root": {"children": [{"template": "Level/Chest", "set": {"Box/Probe": {}}}]}})",
         "Level/Broken: /root/children/0/set/Box~1Probe: no node at 'Box' in the instance"},
        {"override of a node outside the instance",
         R"({"root": {"children": [{"template": "Level/Chest", "set": {"../Probe": {}}}]}})",
         "/root/children/0/set/..~1Probe: no node at '..' in the instance"},
        {"override of a missing component",
         R"({"root": {"children": [{"template": "Level/Chest", "set": {"Lid/Probe": {}}}]}})",
         "Level/Broken: /root/children/0/set/Lid~1Probe: node 'Lid' has no Probe"},
        {"override of an unknown property",
         R"({"root": {"children": [{"template": "Level/Chest", "set": {"Probe": {"sped": 2}}}]}})",
         "Level/Broken: /root/children/0/set/Probe (Probe): unknown property 'sped'"},
        {"malformed override",
         R"({"root": {"children": [{"template": "Level/Chest",
                                     "set": {"Probe": {"speed": "fast"}}}]}})",
         "/root/children/0/set/Probe (Probe) property 'speed': expected a number"},
        {"override of neither a node nor a component",
         R"({"root": {"children": [{"template": "Level/Chest", "set": {"Lid/Nope": {}}}]}})",
         "/root/children/0/set/Lid~1Nope: no node at 'Lid/Nope' in the instance, and its last "
         "part is no component type"},
        {"node override of a key it cannot set",
         R"({"root": {"children": [{"template": "Level/Chest", "set": {"Lid": {"children": []}}}]}})",
         "/root/children/0/set/Lid: a node override cannot set 'children'"},
        {"padding too wide for a pixel count",
         R"({"root": {"components": [{"type": "RectTransform"},
             {"type": "HorizontalLayoutGroup", "padding": [0, 0, 1e13, 0]}]}})",
         "property 'padding': each side lies within 100000 pixels"},
        {"override outside an instance", R"({"root": {"set": {"Probe": {"speed": 2}}}})",
         "/root: \"set\" belongs to an instance of another template"},
    };
    for (const Case& c : cases) {
        // Chest is supplied to every case because the override cases nest it, and a new app keeps
        // each case apart from the one before.
        engine::App app(OptionsWith({{"Level/Broken.json", c.text}, {"Level/Chest.json", Chest}}));
        app.Components().Register<Probe>("Probe");
        probesAwake = 0;
        // Counted before the attempt so that the check after the failure can show that a partly
        // built tree has been taken down again.
        const std::size_t before = app.GetScene().Root().ChildCount();
        try {
            app.GetScene().Instantiate(app.GetResources().LoadTemplate("Level/Broken"));
            ADD_FAILURE() << c.name << ": instantiated";
        } catch (const engine::TemplateError& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos)
                << c.name << ": " << error.what();
        }
        EXPECT_EQ(app.GetScene().Root().ChildCount(), before) << c.name << ": nothing remains";
        // Holds because waking waits until the whole instance is bound: a fault in the last
        // component still comes before the first Awake.
        EXPECT_EQ(probesAwake, 0) << c.name << ": nothing woke";
    }
}

// A widget written once and reused: each instance sets the properties it needs by node path and
// component type; what it does not set keeps the widget's values. A widget inside a widget takes
// the overrides of both levels, the outer one winning.
TEST(TemplateTest, InstancesOverrideComponentPropertiesByPathAtEveryLevel) {
    // The innermost widget supplies the values that show through wherever no override reaches:
    // text "?", font size 20, speed 1 and a 40 x 40 rectangle.
    const char* badge = R"({"root": {"name": "Badge",
        "components": [{"type": "RectTransform", "sizeDelta": [40, 40]},
                       {"type": "Probe", "label": "Label", "speed": 1}],
        "children": [{"name": "Label", "components": [
            {"type": "TextRenderer", "text": "?", "fontSize": 20}]}]}})";
    // The middle level. Left changes both text and speed; Right changes only the text, so its
    // speed has to come from Badge.
    const char* pair = R"({"root": {"name": "Pair", "children": [
        {"template": "Widgets/Badge", "name": "Left",
         "set": {"Label/TextRenderer": {"text": "L"}, "Probe": {"speed": 2}}},
        {"template": "Widgets/Badge", "name": "Right",
         "set": {"Label/TextRenderer": {"text": "R"}}}]}})";
    // The outer level reaches through Pair by node path. A key ending in a component type, such as
    // "Left/Label/TextRenderer", sets that component's properties, while "Right/Label" ends at a
    // node and sets the node's own keys. Pair also receives an extra child that its own template
    // does not have.
    const char* window = R"({"root": {"name": "Window", "children": [
        {"template": "Widgets/Badge", "name": "Close",
         "set": {"Label/TextRenderer": {"text": "Close"}, "Probe": {"speed": 3},
                 "RectTransform": {"sizeDelta": [90, 30]}}},
        {"template": "Widgets/Pair", "name": "Pair",
         "set": {"Left/Label/TextRenderer": {"text": "Outer", "fontSize": 30},
                 "Right/Label": {"active": false}},
         "children": [{"name": "Extra", "components": [{"type": "Probe", "label": "/Close"}]}]}]}})";
    engine::App app(OptionsWith({{"Widgets/Badge.json", badge},
                                 {"Widgets/Pair.json", pair},
                                 {"Level/Window.json", window}}));
    app.Components().Register<Probe>("Probe");
    engine::Node& root =
        app.GetScene().Instantiate(app.GetResources().LoadTemplate("Level/Window"));

    struct Expected {
        const char* path;
        const char* text;
        float fontSize;
        float speed;
    };
    // Pair/Left shows the levels combining: its text goes from "?" to "L" to "Outer", its font
    // size from 20 to 30 at the outer level, and its speed of 2 from the middle level survives
    // because Window does not set it. Pair/Right keeps Badge's size and speed.
    const Expected expectations[] = {
        {"Close", "Close", 20, 3},
        {"Pair/Left", "Outer", 30, 2},
        {"Pair/Right", "R", 20, 1},
    };
    for (const Expected& e : expectations) {
        engine::Node* instance = root.Find(e.path);
        ASSERT_NE(instance, nullptr) << e.path;
        const auto* label = instance->Find("Label")->GetComponent<engine::TextRenderer>();
        EXPECT_EQ(label->Text(), e.text) << e.path;
        EXPECT_EQ(label->FontSize(), e.fontSize) << e.path;
        const Probe& probe = *instance->GetComponent<Probe>();
        EXPECT_FLOAT_EQ(probe.speed, e.speed) << e.path;
        // Three Badges exist side by side, so each label must be the instance's own node and not
        // one found in a sibling.
        EXPECT_EQ(probe.label, instance->Find("Label")) << e.path << ": its own label";
    }
    engine::Node& close = *root.Find("Close");
    EXPECT_EQ(engine::RectTransform::Of(close)->SizeDelta(), (engine::Vector2{90, 30}))
        << "the instance's own rectangle";
    // Still Badge's own size, which shows that the override on Close did not alter the template
    // the instances share.
    EXPECT_EQ(engine::RectTransform::Of(*root.Find("Pair/Left"))->SizeDelta(),
              (engine::Vector2{40, 40}));
    EXPECT_FALSE(root.Find("Pair/Right/Label")->ActiveSelf()) << "a node override";
    EXPECT_TRUE(root.Find("Pair/Left/Label")->ActiveSelf());
    // Extra hangs beneath the Pair instance but is written in Window, so "/Close" starts at
    // Window's root. Pair has no node of that name.
    engine::Node* extra = root.Find("Pair/Extra");
    ASSERT_NE(extra, nullptr) << "a child added to the instance";
    EXPECT_EQ(extra->GetComponent<Probe>()->label, &close)
        << "its references resolve in the template it is written in";
}

TEST(TemplateTest, ResourcePathsStayInsideTheResourcesFolder) {
    engine::App app(OptionsWith({{"Level/Chest.json", Chest}}));
    // The forms refused include steps to a parent folder, at the start or midway, a leading slash
    // and a doubled one. "Level//Chest" is refused for its form, although Level/Chest exists.
    for (const char* path : {"../secret", "/etc/passwd", "Level/../../x", "Level//Chest", ""}) {
        EXPECT_THROW(app.GetResources().LoadJson(path), engine::ResourceError) << path;
    }
    // A well-formed path with nothing behind it raises the same error type, while Exists answers
    // without throwing for a resource that is there.
    EXPECT_THROW(app.GetResources().LoadTemplate("Level/Missing"), engine::ResourceError);
    EXPECT_TRUE(app.GetResources().Exists("Level/Chest"));
}

TEST(TemplateTest, ATypeNameIsRegisteredOnce) {
    engine::ComponentRegistry registry;
    registry.Register<Probe>("Probe");
    // Refused even though name and type are the same as before: registering again is treated as a
    // programming mistake, hence a logic_error and not a resource or template error.
    EXPECT_THROW(registry.Register<Probe>("Probe"), std::logic_error);
    EXPECT_EQ(registry.NameOf(typeid(Probe)), "Probe");
    // An unknown name gives null here instead of throwing, so a caller of Create has to check the
    // result before using it.
    EXPECT_EQ(registry.Create("Unknown"), nullptr);
}

}  // namespace
