#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace engine {

class Resources;
class Sprite;
class Template;

// Reads one component's properties from its template entry. An absent value leaves the field
// as it is; a malformed one, a reference that does not resolve, or a required reference that is
// missing is recorded as a problem (the instantiation then fails with all of them), and so is a
// key that no Bind call read. References are node paths relative to the component's node
// ("Label", "../Shadow", "." for the node itself) or, starting with "/", from the root of the
// template the component is written in; they are given as a string or as {"ref": "path"}.
//
//   void UnitView::BindProperties(engine::PropertyBinder& binder) {
//       binder.Value("moveSpeed", moveSpeed);
//       binder.Reference("countText", countText);          // a TextRenderer on a child
//       binder.OptionalReference("shadow", shadowNode);     // an engine::Node*
//       binder.TemplateRef("eggTemplate", eggTemplate);
//       binder.SpriteRef("sprite", sprite);
//   }
class PropertyBinder final {
public:
    PropertyBinder(const nlohmann::json& properties, Component& component, Node& templateRoot,
                   Resources* resources, const ComponentRegistry& registry, std::string where,
                   std::vector<std::string>& problems);

    bool Has(std::string_view key) const;

    void Value(std::string_view key, bool& value);
    void Value(std::string_view key, int& value);
    void Value(std::string_view key, float& value);
    void Value(std::string_view key, double& value);
    void Value(std::string_view key, std::string& value);
    void Value(std::string_view key, Vector2& value);
    void Value(std::string_view key, Vector3& value);
    void Value(std::string_view key, Color& value);
    void Value(std::string_view key, Rect& value);
    void Value(std::string_view key, std::vector<float>& value);
    void Value(std::string_view key, std::vector<std::string>& value);
    void Value(std::string_view key, std::vector<Vector2>& value);
    // An enumeration written as one of the given names.
    template <typename E>
    void Enum(std::string_view key, E& value,
              std::initializer_list<std::pair<std::string_view, E>> names) {
        std::string text;
        if (!ReadString(key, text)) return;
        for (const auto& [name, option] : names) {
            if (name == text) {
                value = option;
                return;
            }
        }
        std::string expected;
        for (const auto& entry : names)
            expected += (expected.empty() ? "" : ", ") + std::string(entry.first);
        Problem(Describe(key) + ": \"" + text + "\" is not one of " + expected);
    }
    // The raw JSON, for components that read nested data themselves.
    void Json(std::string_view key, nlohmann::json& value);

    // A sprite by name (Resources::GetSprite); an explicit null clears it.
    void SpriteRef(std::string_view key, const Sprite*& sprite, bool required = false);
    // Another template by resource path: "Level/Egg" or {"template": "Level/Egg"}.
    void TemplateRef(std::string_view key, const Template*& objectTemplate, bool required = false);
    // A sorting layer by name (resources/SortingLayers.json) or number.
    void SortingLayer(std::string_view key, int& layer);

    // T is engine::Node or a component type found on the referenced node.
    template <typename T>
    void Reference(std::string_view key, T*& target) {
        BindReference(key, target, true);
    }
    template <typename T>
    void OptionalReference(std::string_view key, T*& target) {
        BindReference(key, target, false);
    }
    // A list of references; every entry must resolve.
    template <typename T>
    void References(std::string_view key, std::vector<T*>& targets) {
        const nlohmann::json* list = Take(key);
        if (list == nullptr) return;
        if (!list->is_array()) {
            Problem(Describe(key) + ": expected a list of references");
            return;
        }
        targets.clear();
        for (const nlohmann::json& entry : *list) {
            T* target = nullptr;
            if (Resolve(entry, key, target)) targets.push_back(target);
        }
    }

    // Records a problem of this component's binding (for checks of its own).
    void Problem(std::string text);
    std::string Describe(std::string_view key) const;
    Resources& GetResources() const;
    Component& BoundComponent() const { return component; }

    // Records every key that no Bind call read ("type" and "enabled" belong to the template).
    void ReportUnreadKeys();
    // Problems with these keys name the given places instead (values set by an instance of the
    // template, written somewhere else).
    void SetKeyOrigins(const std::unordered_map<std::string, std::string>* origins) {
        keyOrigins = origins;
    }

private:
    const nlohmann::json* Take(std::string_view key);
    const std::string& WhereOf(std::string_view key) const;
    bool ReadString(std::string_view key, std::string& text);
    bool ReadNumber(const nlohmann::json& value, std::string_view key, float& number);
    Node* ResolveNode(const nlohmann::json& value, std::string_view key);

    template <typename T>
    void BindReference(std::string_view key, T*& target, bool required) {
        const nlohmann::json* value = Take(key);
        if (value == nullptr || value->is_null()) {
            if (required) Problem(Describe(key) + ": missing reference");
            return;
        }
        T* resolved = nullptr;
        if (Resolve(*value, key, resolved)) target = resolved;
    }

    template <typename T>
    bool Resolve(const nlohmann::json& value, std::string_view key, T*& target) {
        Node* node = ResolveNode(value, key);
        if (node == nullptr) return false;
        if constexpr (std::is_same_v<T, Node>) {
            target = node;
            return true;
        } else {
            T* found = node->GetComponent<T>();
            if (found == nullptr) {
                Problem(Describe(key) + ": node '" + node->Name() + "' has no " +
                        registry.NameOf(typeid(T)));
                return false;
            }
            target = found;
            return true;
        }
    }

    const nlohmann::json& properties;
    Component& component;
    Node& templateRoot;
    Resources* resources;
    const ComponentRegistry& registry;
    std::string where;
    std::vector<std::string>& problems;
    std::unordered_set<std::string> read;
    const std::unordered_map<std::string, std::string>* keyOrigins = nullptr;
};

}  // namespace engine
