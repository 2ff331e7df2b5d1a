/*
 * Keeps the tree of nodes, their cached world transforms and their places among siblings. A parent
 * owns its children through unique_ptr, while the parent pointer is a plain back link, so moving a
 * node has to change both. Setting a local value only marks the node and its descendants dirty;
 * the next world read recomputes matrix and depth, parents first. Changes of activity, creation
 * and destruction are passed to the scene, which handles what follows from them.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Scene.h"

namespace engine {

Node::Node(Scene& scene, Node* parent, std::string name)
    : scene(&scene), parent(parent), name(std::move(name)) {}

Node::~Node() {
    // Components go before children, in reverse order of adding, so a component may still
    // reach its node's children in its destructor.
    while (!components.empty()) components.pop_back();
    while (!children.empty()) children.pop_back();
}

std::string Node::Path() const {
    if (parent == nullptr) return name;
    std::vector<const Node*> chain;
    for (const Node* node = this; node->parent != nullptr; node = node->parent)
        chain.push_back(node);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->name;
    }
    return path;
}

void Node::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    scene->RefreshActivity(*this);
}

// Looks only one level up and relies on the parent's activeInHierarchy, so a refresh has to settle
// a parent before its children.
bool Node::ShouldBeActive() const {
    if (!activeSelf || suspended) return false;
    return parent == nullptr ? true : parent->activeInHierarchy;
}

void Node::SetLocalPosition(Vector3 position) {
    localPosition = position;
    MarkWorldDirty();
}

void Node::SetLocalRotation(float degrees) {
    localRotation = degrees;
    MarkWorldDirty();
}

void Node::SetLocalScale(Vector2 scale) {
    localScale = scale;
    MarkWorldDirty();
}

void Node::MarkWorldDirty() {
    // A dirty node's descendants are all dirty already, so the walk stops there.
    if (worldDirty) return;
    worldDirty = true;
    for (const auto& child : children) child->MarkWorldDirty();
}

const Affine2& Node::LocalToWorld() const {
    if (worldDirty) {
        const Affine2 local = Affine2::FromTRS(localPosition.XY(), localRotation, localScale);
        if (parent != nullptr) {
            // This call also refreshes parent->worldZ, so it must come before the next line. It
            // leaves the ancestors clean too, which keeps the rule MarkWorldDirty relies on: no
            // clean node sits below a dirty one.
            world = parent->LocalToWorld() * local;
            worldZ = parent->worldZ + localPosition.z;
        } else {
            world = local;
            worldZ = localPosition.z;
        }
        worldDirty = false;
    }
    return world;
}

Vector3 Node::Position() const {
    const Affine2& matrix = LocalToWorld();
    return {matrix.tx, matrix.ty, worldZ};
}

void Node::SetPosition(Vector3 position) {
    if (parent == nullptr) {
        SetLocalPosition(position);
        return;
    }
    // LocalToWorld brings the parent's worldZ up to date for the line below. Depth is plain
    // subtraction: world 5 under a parent at 2 gives local 3.
    const Vector2 local = parent->LocalToWorld().Inverse().TransformPoint(position.XY());
    SetLocalPosition({local.x, local.y, position.z - parent->worldZ});
}

float Node::Rotation() const { return LocalToWorld().RotationDegrees(); }

void Node::SetRotation(float degrees) {
    SetLocalRotation(parent == nullptr ? degrees : degrees - parent->Rotation());
}

Vector2 Node::LossyScale() const { return LocalToWorld().LossyScale(); }

Vector3 Node::TransformPoint(Vector3 localPoint) const {
    const Vector2 p = LocalToWorld().TransformPoint(localPoint.XY());
    return {p.x, p.y, worldZ + localPoint.z};
}

Vector3 Node::InverseTransformPoint(Vector3 worldPoint) const {
    const Vector2 p = LocalToWorld().Inverse().TransformPoint(worldPoint.XY());
    return {p.x, p.y, worldPoint.z - worldZ};
}

void Node::SetParent(Node* newParent, bool worldPositionStays) {
    if (parent == nullptr) throw std::logic_error("The scene root cannot be moved");
    if (newParent == nullptr) newParent = &scene->Root();
    if (newParent == parent) {
        SetAsLastSibling();
        return;
    }
    // IsChildOf is true for the node itself, so moving a node under itself is refused too. Nothing
    // has changed yet, so a throw leaves the tree as it was.
    if (newParent->IsChildOf(*this)) {
        throw std::invalid_argument("Node '" + Path() + "' cannot move under its own descendant '" +
                                    newParent->Path() + "'");
    }
    // Read now, while the old parent chain is still in place; after the move the same calls would
    // give values under the new parent.
    const Vector3 worldPosition = Position();
    const float worldRotation = Rotation();
    const Vector2 worldScale = LossyScale();

    // self owns the node while it is in neither list. Detaching looks through the old parent's
    // children, so parent may change only afterwards.
    std::unique_ptr<Node> self = DetachFromParent();
    parent = newParent;
    newParent->children.push_back(std::move(self));
    if (newParent->destroyPending) scene->MarkDestroyPending(*this);

    if (worldPositionStays) {
        const Vector2 parentScale = newParent->LossyScale();
        // World scale 6 under a parent scale of 2 becomes 3; a parent scale of 0 cannot be divided
        // out and gives 0.
        localScale = {parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                      parentScale.y != 0 ? worldScale.y / parentScale.y : 0};
        worldDirty = false;  // so that the setters below reach the children
        MarkWorldDirty();
        SetRotation(worldRotation);
        SetPosition(worldPosition);
    } else {
        // With the flag still set, MarkWorldDirty would return at once and skip the children.
        worldDirty = false;
        MarkWorldDirty();
    }
    // Comes last, because activity depends on the new parent.
    scene->RefreshActivity(*this);
}

std::unique_ptr<Node> Node::DetachFromParent() {
    auto& siblings = parent->children;
    const auto found = std::find_if(siblings.begin(), siblings.end(),
                                    [this](const auto& sibling) { return sibling.get() == this; });
    std::unique_ptr<Node> self = std::move(*found);
    siblings.erase(found);
    return self;
}

int Node::SiblingIndex() const {
    if (parent == nullptr) return 0;
    const auto& siblings = parent->children;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (parent == nullptr) return;
    auto& siblings = parent->children;
    const int last = static_cast<int>(siblings.size()) - 1;
    const int target = std::clamp(index, 0, last);
    const int current = SiblingIndex();
    if (target == current) return;
    std::unique_ptr<Node> self = std::move(siblings[current]);
    siblings.erase(siblings.begin() + current);
    // target counts places after the removal: moving A to 2 in A, B, C, D first leaves B, C, D and
    // then gives B, C, A, D.
    siblings.insert(siblings.begin() + target, std::move(self));
}

void Node::SetAsLastSibling() {
    if (parent != nullptr) SetSiblingIndex(static_cast<int>(parent->children.size()) - 1);
}

bool Node::IsChildOf(const Node& ancestor) const {
    for (const Node* node = this; node != nullptr; node = node->parent) {
        if (node == &ancestor) return true;
    }
    return false;
}

Node& Node::CreateChild(std::string childName) {
    return scene->CreateNode(std::move(childName), this);
}

Node* Node::FindChild(std::string_view childName) const {
    for (const auto& child : children) {
        if (child->name == childName) return child.get();
    }
    return nullptr;
}

Node* Node::Find(std::string_view path) const {
    const Node* current = this;
    // An empty path yields this node, and empty or "." parts are skipped, so "A//B/" finds the
    // same as "A/B". ".." climbs, and going above the root gives null. There is no backtracking:
    // only the first child called A is searched for B.
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (part == "..") {
            current = current->parent;
        } else if (!part.empty() && part != ".") {
            current = current->FindChild(part);
        }
        if (current == nullptr) return nullptr;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Node*>(current);
}

Component& Node::AddComponent(std::unique_ptr<Component> component) {
    if (component == nullptr) throw std::invalid_argument("AddComponent of no component");
    Component& added = *component;
    added.node = this;
    if (destroyPending) added.destroyPending = true;
    components.push_back(std::move(component));
    // Called last, when the component knows its node and is owned by it.
    scene->OnComponentAdded(added);
    return added;
}

void Node::Destroy() { scene->DestroyLater(*this); }

SortingGroup* Node::NearestSortingGroup() const {
    for (const Node* node = this; node != nullptr; node = node->parent) {
        if (node->sortingGroup != nullptr) return node->sortingGroup;
    }
    return nullptr;
}

}  // namespace engine
