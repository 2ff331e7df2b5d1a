#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// An object template: a JSON resource {"root": <node>} describing a tree of nodes with their
// components, instantiated by Scene::Instantiate. A node is
//   {"name": "Egg", "active": true, "layer": 0, "position": [x, y(, z)], "rotation": degrees,
//    "scale": s or [sx, sy], "components": [{"type": "SpriteRenderer", "enabled": true, ...}],
//    "children": [<node>, ...]}
// or an instance of another template with a few overrides:
//   {"template": "Level/Chest", "name": "Chest", "active": false, "position": [0, 1],
//    "set": {"Lid/SpriteRenderer": {"sprite": "GoldLid"}, "RectTransform": {"sizeDelta": [80,
//    40]}}}.
// "set" lays properties over those of a component of the instance: the key is the node's path
// inside the instance and the component's type ("Type" alone is the instance's root); the values
// replace the template's and are read by the same binding, so a bad one fails as it would there.
// A key that is a node path alone sets that node's keys ({"Badge": {"active": false}}). An
// instance may also add "children" below its root (content of a frame), written and bound as
// part of the template that adds them.
// Component properties are read by the component's BindProperties (see PropertyBinder).
class Template final {
public:
    // Throws std::invalid_argument naming the path when the text has no "root" object.
    Template(std::string path, nlohmann::json document);

    const std::string& Path() const { return path; }
    const nlohmann::json& RootNode() const { return document.at("root"); }
    // The last part of the path, the default name of an instance.
    std::string DefaultName() const;

private:
    std::string path;
    nlohmann::json document;
};

}  // namespace engine
