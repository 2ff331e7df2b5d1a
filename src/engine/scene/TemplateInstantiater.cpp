/*
 * Turns a template's JSON into nodes and components in two passes. The first walks the description
 * recursively, creates the tree below a suspended root, applies the node keys and queues a binding
 * for each component; nested templates are built in place and "set" values are laid over the
 * queued properties. The second binds the queue, after which the root is placed and resumed. Both
 * passes add malformed input to one list of problems, so a single TemplateError can report them
 * together. An object serves one instance, since its queue and problems are kept after the call.
 */
#include "engine/scene/TemplateInstantiater.h"

#include <algorithm>
#include <stdexcept>

#include "engine/app/App.h"
#include "engine/core/JsonPointer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateError.h"

namespace engine {

namespace {
const char* const NodeKeys[] = {"name",  "active",     "layer",    "position", "rotation",
                                "scale", "components", "children", "template", "set"};

bool IsNodeKey(const std::string& key) {
    return std::find(std::begin(NodeKeys), std::end(NodeKeys), key) != std::end(NodeKeys);
}

}  // namespace

// The rotation is used only together with a position. On any exception, whether a TemplateError or
// one from a component's binding, what was built is destroyed before the exception goes on to the
// caller.
Node& TemplateInstantiater::Instantiate(const Template& objectTemplate, Node* parent,
                                        std::optional<Vector3> position, float rotation) {
    const nlohmann::json& description = objectTemplate.RootNode();
    std::string name = objectTemplate.DefaultName();
    if (description.contains("name") && description["name"].is_string()) {
        name = description["name"].get<std::string>();
    }
    Node& root = scene.CreateSuspendedNode(std::move(name), parent);
    // The catch block asks this reference whether the root still exists before destroying it.
    const Ref<Node> alive(&root);
    try {
        nesting.push_back(objectTemplate.Path());
        // The root is both the node to fill and the template root its components bind against. The
        // pointer starts every message, as in "Level/Field: /root/children/0: unknown node key
        // 'x'".
        BuildNode(description, root, root, objectTemplate.Path() + ": /root");
        nesting.pop_back();
        // Binding waits until the whole tree stands and all "set" values are in, so a component
        // can refer to a node built after it. Problems from the first pass do not stop this one,
        // which lets the error list both kinds.
        for (const PendingBinding& binding : bindings) {
            // Each component is bound against the root of the template that wrote it, which for a
            // nested template is the nested instance's root and not the outer one.
            PropertyBinder binder(binding.Properties(), *binding.component, *binding.templateRoot,
                                  &scene.GetApp().GetResources(), scene.GetApp().Components(),
                                  binding.where, problems);
            binder.SetKeyOrigins(&binding.origins);
            binding.component->BindProperties(binder);
            binder.ReportUnreadKeys();
        }
        if (!problems.empty()) throw TemplateError(objectTemplate.Path(), problems);
    } catch (...) {
        if (Node* built = alive.Get()) scene.DestroyImmediate(*built);
        throw;
    }
    // Done before the instance resumes, so components wake at their final place.
    if (position.has_value()) {
        root.SetPosition(*position);
        root.SetRotation(rotation);
    }
    scene.ResumeSuspended(root);
    return root;
}

// Fills a node that already exists; the caller has created and named it. Problems are noted and
// building goes on where it can, so that one attempt finds as many as possible.
void TemplateInstantiater::BuildNode(const nlohmann::json& description, Node& node,
                                     Node& templateRoot, const std::string& pointer) {
    if (!description.is_object()) {
        problems.push_back(pointer + ": expected a node object, got " + description.dump());
        return;
    }
    for (const auto& [key, value] : description.items()) {
        if (!IsNodeKey(key)) problems.push_back(pointer + ": unknown node key '" + key + "'");
    }
    if (description.contains("template")) {
        // The order layers the values: the nested template writes its root's keys to this node
        // first, then the instance's own keys replace them. If the nested root is named "Box" and
        // the instance gives no name, the node ends up as "Box".
        const bool built = BuildInstanceOf(description, node, pointer);
        ApplyTransform(description, node, pointer);
        // Runs before the instance's added children are built, so "set" reaches only what the
        // nested template made. Children are written with their own values directly.
        if (built && description.contains("set")) {
            ApplyOverrides(description["set"], node, pointer + "/set");
        }
        if (built && description.contains("children")) {
            // Passes on the outer templateRoot, not this node, because added children belong to
            // the template that writes them and their references are resolved there.
            BuildChildren(description["children"], node, templateRoot, pointer + "/children");
        }
        return;
    }
    if (description.contains("set")) {
        problems.push_back(pointer + ": \"set\" belongs to an instance of another template");
    }
    ApplyTransform(description, node, pointer);
    if (description.contains("components")) {
        BuildComponents(description["components"], node, templateRoot, pointer + "/components");
    }
    if (description.contains("children")) {
        BuildChildren(description["children"], node, templateRoot, pointer + "/children");
    }
}

void TemplateInstantiater::BuildChildren(const nlohmann::json& children, Node& node,
                                         Node& templateRoot, const std::string& pointer) {
    if (!children.is_array()) {
        problems.push_back(pointer + ": expected a list of nodes");
        return;
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        const nlohmann::json& child = children[i];
        // The name is the child's own, else the last part of its template path ("Level/Chest"
        // gives "Chest"), else "Node". A malformed child still gets a node, and BuildNode then
        // reports it.
        std::string childName = "Node";
        if (child.is_object() && child.contains("name") && child["name"].is_string()) {
            childName = child["name"].get<std::string>();
        } else if (child.is_object() && child.contains("template") &&
                   child["template"].is_string()) {
            const std::string path = child["template"].get<std::string>();
            const std::size_t slash = path.find_last_of('/');
            childName = slash == std::string::npos ? path : path.substr(slash + 1);
        }
        // Needs no suspending of its own: the instance counts as inactive until its root is
        // resumed.
        Node& childNode = scene.CreateNode(std::move(childName), &node);
        BuildNode(child, childNode, templateRoot, pointer + "/" + std::to_string(i));
    }
}

// Builds the nested template's root into the given node instead of adding a node below it. Returns
// false when nothing was built, and the caller then skips "set" and "children", which would only
// add follow-on problems.
bool TemplateInstantiater::BuildInstanceOf(const nlohmann::json& description, Node& node,
                                           const std::string& where) {
    if (!description["template"].is_string()) {
        problems.push_back(where + ": \"template\" must be a template path");
        return false;
    }
    if (description.contains("components")) {
        problems.push_back(where +
                           ": an instance of another template cannot add \"components\" (set "
                           "the properties of its own instead)");
    }
    const std::string path = description["template"].get<std::string>();
    // Only templates still being built are in the list, so the same template may appear twice side
    // by side, but not inside itself.
    if (std::find(nesting.begin(), nesting.end(), path) != nesting.end()) {
        problems.push_back(where + ": template " + path + " contains itself");
        return false;
    }
    const Template* nested = nullptr;
    // A failed load becomes a problem with the place that asked for it, and the rest of the tree
    // is still examined.
    try {
        nested = &scene.GetApp().GetResources().LoadTemplate(path);
    } catch (const std::exception& error) {
        problems.push_back(where + ": " + error.what());
        return false;
    }
    nesting.push_back(path);
    // The node is passed as its own template root, and the pointer restarts at the nested path, so
    // messages name the file that holds the mistake.
    BuildNode(nested->RootNode(), node, node, path + ": /root");
    nesting.pop_back();
    return true;
}

void TemplateInstantiater::ApplyOverrides(const nlohmann::json& set, Node& instance,
                                          const std::string& where) {
    if (!set.is_object()) {
        problems.push_back(where + ": expected {\"Node/Component\": {properties}, ...}");
        return;
    }
    // Components first: a node override may rename a node the other keys name by its old path.
    const ComponentRegistry& registry = scene.GetApp().Components();
    // JSON objects are walked in key order, so "Badge" comes before "Badge/SpriteRenderer". In a
    // single pass, a "Badge" override that renames the node would leave the second key without its
    // target.
    for (const bool components : {true, false}) {
        for (const auto& [path, properties] : set.items()) {
            // The last part decides the kind: "Lid/SpriteRenderer" is a component override if
            // SpriteRenderer is registered. A node named like a registered type is therefore taken
            // for a component.
            const std::size_t slash = path.find_last_of('/');
            const bool component =
                registry.Contains(slash == std::string::npos ? path : path.substr(slash + 1));
            if (component != components) continue;
            const std::string place = where + "/" + JsonPointerToken(path);
            if (component) {
                OverrideComponent(path, slash, properties, instance, place);
            } else {
                OverrideNode(path, properties, instance, place);
            }
        }
    }
}

void TemplateInstantiater::OverrideComponent(const std::string& path, std::size_t slash,
                                             const nlohmann::json& properties, Node& instance,
                                             const std::string& where) {
    const ComponentRegistry& registry = scene.GetApp().Components();
    const std::string type = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string nodePath = slash == std::string::npos ? "" : path.substr(0, slash);
    // A key that is a type alone gives an empty path, which stands for the instance's root. The
    // IsChildOf test refuses a node outside the instance.
    Node* target = instance.Find(nodePath);
    if (target == nullptr || !target->IsChildOf(instance)) {
        problems.push_back(where + ": no node at '" + nodePath + "' in the instance");
        return;
    }
    // Matches the exact type, not a base class. With two components of one type on the node, the
    // one listed first takes the override.
    const auto binding = std::find_if(bindings.begin(), bindings.end(), [&](const auto& pending) {
        const Component& component = *pending.component;
        return &component.GetNode() == target && registry.NameOf(typeid(component)) == type;
    });
    if (binding == bindings.end()) {
        problems.push_back(where + ": node '" + target->Name() + "' has no " + type);
        return;
    }
    if (!properties.is_object()) {
        problems.push_back(where + ": expected an object of properties, got " + properties.dump());
        return;
    }
    // The template's JSON is shared by its instances, so the first override copies it and the
    // changes go to the copy. Outer templates apply their "set" after inner ones and meet the same
    // copy, so the outermost value wins.
    if (binding->overridden.is_null()) binding->overridden = *binding->properties;
    for (const auto& [key, value] : properties.items()) {
        if (key == "type") {
            problems.push_back(where + ": an override cannot change the component's type");
        } else if (key == "enabled" && !value.is_boolean()) {
            problems.push_back(where + ": \"enabled\" expects true or false");
        } else if (key == "enabled") {
            // Set on the component directly, as in BuildComponents, instead of going through the
            // binder.
            binding->component->enabled = value.get<bool>();
        } else {
            // Replaces the whole value: a new "sizeDelta" array takes the place of the old one and
            // is not merged into it.
            binding->overridden[key] = value;
            binding->origins[key] = where + " (" + type + ")";
        }
    }
}

// The instance's own root is refused here, as its keys are written beside "template". Keys that
// would change the structure are reported, while the others are still applied.
void TemplateInstantiater::OverrideNode(const std::string& path, const nlohmann::json& keys,
                                        Node& instance, const std::string& where) {
    Node* target = instance.Find(path);
    if (target == nullptr || !target->IsChildOf(instance) || target == &instance) {
        problems.push_back(where + ": no node at '" + path +
                           "' in the instance, and its last part is no component type");
        return;
    }
    if (!keys.is_object()) {
        problems.push_back(where + ": expected an object of node keys, got " + keys.dump());
        return;
    }
    for (const auto& [key, value] : keys.items()) {
        if (!IsNodeKey(key) || key == "template" || key == "set" || key == "components" ||
            key == "children") {
            problems.push_back(where + ": a node override cannot set '" + key + "'");
        }
    }
    ApplyTransform(keys, *target, where);
}

// Touches only what the description names, so repeated calls on a node lay later values over
// earlier ones. BuildNode and OverrideNode rely on this.
void TemplateInstantiater::ApplyTransform(const nlohmann::json& description, Node& node,
                                          const std::string& where) {
    // Leaves the output as it was when the value is not a number.
    auto number = [&](const nlohmann::json& value, const char* key, float& out) {
        if (!value.is_number()) {
            problems.push_back(where + ": \"" + key + "\" expects numbers, got " + value.dump());
            return false;
        }
        out = value.get<float>();
        return true;
    };
    if (description.contains("name") && description["name"].is_string()) {
        node.SetName(description["name"].get<std::string>());
    }
    if (description.contains("active")) {
        if (description["active"].is_boolean()) {
            // Writes the field itself; the instance is still suspended, and waking is left to
            // ResumeSuspended.
            node.activeSelf = description["active"].get<bool>();
        } else {
            problems.push_back(where + ": \"active\" expects true or false");
        }
    }
    if (description.contains("layer")) {
        if (description["layer"].is_number_integer()) {
            node.SetLayer(description["layer"].get<int>());
        } else {
            problems.push_back(where + ": \"layer\" expects a whole number");
        }
    }
    if (description.contains("position")) {
        const nlohmann::json& value = description["position"];
        if (value.is_array() && (value.size() == 2 || value.size() == 3)) {
            // With two numbers z is 0, so [1, 2] gives (1, 2, 0), also when an override replaces a
            // position that had another z.
            float p[3] = {0, 0, 0};
            bool ok = true;
            // Stops at the first entry that is not a number, so a position adds one problem at
            // most and the node is not moved.
            for (std::size_t i = 0; i < value.size(); ++i)
                ok = ok && number(value[i], "position", p[i]);
            if (ok) node.SetLocalPosition({p[0], p[1], p[2]});
        } else {
            problems.push_back(where + ": \"position\" expects [x, y] or [x, y, z]");
        }
    }
    if (description.contains("rotation")) {
        float degrees = 0;
        if (number(description["rotation"], "rotation", degrees)) node.SetLocalRotation(degrees);
    }
    if (description.contains("scale")) {
        const nlohmann::json& value = description["scale"];
        float s[2] = {1, 1};
        // One number scales both axes: 2 gives (2, 2).
        if (value.is_number()) {
            s[0] = s[1] = value.get<float>();
            node.SetLocalScale({s[0], s[1]});
        } else if (value.is_array() && value.size() == 2 && number(value[0], "scale", s[0]) &&
                   number(value[1], "scale", s[1])) {
            node.SetLocalScale({s[0], s[1]});
        } else {
            problems.push_back(where + ": \"scale\" expects a number or [sx, sy]");
        }
    }
}

// Creates the components in list order and queues them for binding without reading their
// properties. A bad entry is reported and skipped, and the ones after it are still created.
void TemplateInstantiater::BuildComponents(const nlohmann::json& list, Node& node,
                                           Node& templateRoot, const std::string& pointer) {
    if (!list.is_array()) {
        problems.push_back(pointer + ": expected a list of components");
        return;
    }
    const ComponentRegistry& registry = scene.GetApp().Components();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& entry = list[i];
        const std::string where = pointer + "/" + std::to_string(i);
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            problems.push_back(where + ": a component needs a \"type\" name");
            continue;
        }
        const std::string type = entry["type"].get<std::string>();
        std::unique_ptr<Component> component = registry.Create(type);
        if (component == nullptr) {
            problems.push_back(where + ": unknown component type '" + type + "'");
            continue;
        }
        if (entry.contains("enabled")) {
            if (entry["enabled"].is_boolean()) {
                // Set before the component joins the node, so it is never added with the wrong
                // state.
                component->enabled = entry["enabled"].get<bool>();
            } else {
                problems.push_back(where + ": \"enabled\" expects true or false");
            }
        }
        Component& added = node.AddComponent(std::move(component));
        // The queue points into the template's JSON, which must stay in place until binding is
        // over. The last two fields start empty, so Properties() returns the template's own values
        // until an override arrives.
        bindings.push_back({&added, &entry, &templateRoot, where + " (" + type + ")", {}, {}});
    }
}

}  // namespace engine
