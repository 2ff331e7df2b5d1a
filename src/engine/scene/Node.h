#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Affine2.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class Scene;
class RectTransform;
class SortingGroup;

// A scene object: a name, an active flag, a transform (position with depth, rotation in degrees
// counter-clockwise, scale), ordered children and components. Nodes are made by the scene
// (Scene::CreateNode, Node::CreateChild, Scene::Instantiate) and owned by their parent; Destroy
// takes effect at the end of the frame. World values combine the parent chain: world depth is
// the sum of the depths, world rotation and scale follow the 2D transform.
class Node final : public Object {
public:
    ~Node() override;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    // "Root/Child/Grandchild" from the scene root (the root itself is left out), for messages.
    std::string Path() const;
    Scene& GetScene() const { return *scene; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);
    // Physics layer, 0 by default; queries take a mask of layers.
    int Layer() const { return layer; }
    void SetLayer(int newLayer) { layer = newLayer; }

    // Transform, local to the parent.
    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 position);
    float LocalRotation() const { return localRotation; }
    void SetLocalRotation(float degrees);
    Vector2 LocalScale() const { return localScale; }
    void SetLocalScale(Vector2 scale);

    // Transform in the world.
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    float Rotation() const;
    void SetRotation(float degrees);
    Vector2 LossyScale() const;
    const Affine2& LocalToWorld() const;
    Affine2 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;

    // Hierarchy. The parent of a top-level node is the scene root.
    Node* Parent() const { return parent; }
    // Moves this node under `newParent` (the scene root when null) as its last child; keeps
    // the world position, rotation and scale when `worldPositionStays`, else the local ones.
    void SetParent(Node* newParent, bool worldPositionStays = true);
    std::size_t ChildCount() const { return children.size(); }
    Node& Child(std::size_t index) const { return *children.at(index); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the valid range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Node& ancestor) const;  // true for the node itself
    Node& CreateChild(std::string childName);
    // A direct child by name, or null.
    Node* FindChild(std::string_view childName) const;
    // A descendant by relative path "A/B/C", or null.
    Node* Find(std::string_view path) const;

    // Components.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        AddComponent(std::move(component));
        return added;
    }
    Component& AddComponent(std::unique_ptr<Component> component);
    std::size_t ComponentCount() const { return components.size(); }
    Component& ComponentAt(std::size_t index) const { return *components.at(index); }

    template <typename T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        return found;
    }
    // This node first, then its descendants depth-first; inactive ones only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : children) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // This node first, then its ancestors.
    template <typename T>
    T* GetComponentInParent() const {
        for (const Node* node = this; node != nullptr; node = node->parent) {
            if (T* found = node->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    // Destroys this node, its children and components at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return destroyPending; }

    // The nearest sorting group on this node or above, kept up to date by SortingGroup.
    SortingGroup* NearestSortingGroup() const;
    // The UI rectangle of this node while it is enabled, kept by RectTransform (layout asks
    // for it very often); null for world nodes.
    RectTransform* AttachedRectTransform() const { return rectTransform; }

private:
    friend class Scene;
    friend class SortingGroup;
    friend class RectTransform;
    friend class TemplateInstantiater;

    Node(Scene& scene, Node* parent, std::string name);

    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy) return;
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const auto& child : children) child->CollectInChildren(found, includeInactive);
    }
    void MarkWorldDirty();
    bool ShouldBeActive() const;
    std::unique_ptr<Node> DetachFromParent();

    Scene* scene;
    Node* parent;
    std::string name;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;

    Vector3 localPosition;
    float localRotation = 0;
    Vector2 localScale{1, 1};
    mutable Affine2 world;
    mutable float worldZ = 0;
    mutable bool worldDirty = true;

    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool suspended = false;  // a template instance under construction counts as inactive
    bool destroyPending = false;
    int layer = 0;
    SortingGroup* sortingGroup = nullptr;    // on this node
    RectTransform* rectTransform = nullptr;  // on this node
};

}  // namespace engine
