#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Vector3.h"

namespace engine {

class Component;
class Node;
class Scene;
class Template;

// Builds one instance of a template: creates the node tree and its components while the
// instance counts as inactive, binds every component's properties (so references may point
// anywhere in the instance), and only then lets the instance wake. Any problem destroys what
// was built and throws TemplateError listing all problems found.
class TemplateInstantiater final {
public:
    explicit TemplateInstantiater(Scene& scene) : scene(scene) {}

    // With a position, the instance's root is placed there in the world (and given that world
    // rotation); without one, it keeps the template's local position under its parent.
    Node& Instantiate(const Template& objectTemplate, Node* parent, std::optional<Vector3> position,
                      float rotation);

private:
    struct PendingBinding {
        Component* component;
        const nlohmann::json* properties;
        Node* templateRoot;
        std::string where;
        // The properties with an instance's "set" values laid over them (null while none), and
        // for each overridden key the place of the override, for messages.
        nlohmann::json overridden;
        std::unordered_map<std::string, std::string> origins;

        const nlohmann::json& Properties() const {
            return overridden.is_null() ? *properties : overridden;
        }
    };

    void BuildNode(const nlohmann::json& description, Node& node, Node& templateRoot,
                   const std::string& pointer);
    bool BuildInstanceOf(const nlohmann::json& description, Node& node, const std::string& where);
    void BuildChildren(const nlohmann::json& children, Node& node, Node& templateRoot,
                       const std::string& pointer);
    void ApplyOverrides(const nlohmann::json& set, Node& instance, const std::string& where);
    // "Node/Path/Type" = {properties}; slash is where the type starts (npos: the root's).
    void OverrideComponent(const std::string& path, std::size_t slash,
                           const nlohmann::json& properties, Node& instance,
                           const std::string& where);
    void OverrideNode(const std::string& path, const nlohmann::json& keys, Node& instance,
                      const std::string& where);
    void ApplyTransform(const nlohmann::json& description, Node& node, const std::string& where);
    void BuildComponents(const nlohmann::json& list, Node& node, Node& templateRoot,
                         const std::string& pointer);

    Scene& scene;
    std::vector<PendingBinding> bindings;
    std::vector<std::string> problems;
    std::vector<std::string> nesting;  // template paths being built, to refuse cycles
};

}  // namespace engine
