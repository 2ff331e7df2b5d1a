#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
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
    };

    void BuildNode(const nlohmann::json& description, Node& node, Node& templateRoot,
                   const std::string& pointer);
    void BuildInstanceOf(const nlohmann::json& description, Node& node, const std::string& where);
    void ApplyTransform(const nlohmann::json& description, Node& node, const std::string& where);
    void BuildComponents(const nlohmann::json& list, Node& node, Node& templateRoot,
                         const std::string& pointer);

    Scene& scene;
    std::vector<PendingBinding> bindings;
    std::vector<std::string> problems;
    std::vector<std::string> nesting;  // template paths being built, to refuse cycles
};

}  // namespace engine
