/*
 * Runs the life cycle of nodes and components: waking, enabling, starting, updating and
 * destroying. A change of activity goes through RefreshActivity, which flips the flags and then
 * calls Awaken or RefreshEnabled, and enableDelivered remembers which of OnEnable and OnDisable
 * came last. Awake components sit in live, and in pendingStart until Start has run. Destroyed ones
 * leave null slots there, because callbacks may create or destroy objects while Step loops by
 * index; CompactLive closes the gaps in live once a step's loops are over.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "engine/anim/TweenSystem.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/TemplateInstantiater.h"

namespace engine {

Scene::Scene(Time& time, App* app)
    : time(time),
      app(app),
      routines(time),
      tweens(std::make_unique<TweenSystem>(time)),
      physics(std::make_unique<PhysicsWorld>()),
      root(new Node(*this, nullptr, "")) {
    root->activeInHierarchy = true;
}

// DestroyImmediate refuses the root, so its children go one at a time and then its own components,
// last one first. The child count is read again each round, so nodes that an OnDestroy adds under
// the root go too.
Scene::~Scene() {
    while (root->ChildCount() > 0) DestroyImmediate(root->Child(0));
    while (!root->components.empty()) DestroyImmediate(*root->components.back());
    routines.StopEverything();
}

App& Scene::GetApp() const {
    if (app == nullptr) throw std::logic_error("This scene runs without an app");
    return *app;
}

Node& Scene::CreateNode(std::string name, Node* parent) {
    Node* owner = parent != nullptr ? parent : root.get();
    owner->children.push_back(std::unique_ptr<Node>(new Node(*this, owner, std::move(name))));
    Node& created = *owner->children.back();
    // MarkDestroyPending has already walked the parent's subtree, so a node added afterwards has
    // to take over the mark itself.
    if (owner->destroyPending) created.destroyPending = true;
    created.activeInHierarchy = created.ShouldBeActive();
    return created;
}

// Does not settle activeInHierarchy as CreateNode does, so a tree can be filled below the node
// without waking components; ResumeSuspended then wakes them together.
Node& Scene::CreateSuspendedNode(std::string name, Node* parent) {
    Node* owner = parent != nullptr ? parent : root.get();
    owner->children.push_back(std::unique_ptr<Node>(new Node(*this, owner, std::move(name))));
    Node& created = *owner->children.back();
    created.suspended = true;
    if (owner->destroyPending) created.destroyPending = true;
    return created;
}

void Scene::ResumeSuspended(Node& node) {
    node.suspended = false;
    RefreshActivity(node);
}

Node& Scene::Instantiate(const Template& objectTemplate, Node* parent) {
    TemplateInstantiater instantiater(*this);
    return instantiater.Instantiate(objectTemplate, parent, std::nullopt, 0);
}

Node& Scene::Instantiate(const Template& objectTemplate, Node* parent, Vector3 position,
                         float rotation) {
    TemplateInstantiater instantiater(*this);
    return instantiater.Instantiate(objectTemplate, parent, position, rotation);
}

void Scene::OnComponentAdded(Component& component) {
    component.creationIndex = ++createdComponents;
    if (component.node->activeInHierarchy && !component.destroyPending) Awaken(component);
}

void Scene::Awaken(Component& component) {
    component.awake = true;
    // Listed before Awake runs, so a component that this Awake creates comes after its creator in
    // both lists, and so in Start and Update order.
    component.liveIndex = live.size();
    live.push_back(&component);
    pendingStart.push_back(&component);
    component.Awake();
    RefreshEnabled(component);
}

// Compares what should be with what was last delivered, so a repeated call does nothing. The flag
// changes before the callback, which keeps a nested call from delivering it twice, and the
// component is attached to the systems during both OnEnable and OnDisable.
void Scene::RefreshEnabled(Component& component) {
    const bool shouldRun =
        component.enabled && component.node->activeInHierarchy && !component.destroyPending;
    if (shouldRun && !component.enableDelivered) {
        component.enableDelivered = true;
        component.AttachToSystems();
        component.OnEnable();
    } else if (!shouldRun && component.enableDelivered) {
        component.enableDelivered = false;
        component.OnDisable();
        component.DetachFromSystems();
    }
}

void Scene::RefreshActivity(Node& start) {
    // First every changed flag of the subtree, then the callbacks, so that a component waking
    // finds its whole instance active, and one being disabled finds it inactive.
    std::vector<Ref<Node>> changed;
    std::vector<Node*> stack{&start};
    while (!stack.empty()) {
        Node* node = stack.back();
        stack.pop_back();
        const bool shouldBeActive = node->ShouldBeActive();
        // A node whose flag already fits ends the descent: below a child that is switched off
        // itself, nothing changes when the parent is switched on.
        if (shouldBeActive == node->activeInHierarchy) continue;
        node->activeInHierarchy = shouldBeActive;
        changed.emplace_back(node);
        for (auto it = node->children.rbegin(); it != node->children.rend(); ++it) {
            stack.push_back(it->get());
        }
    }
    for (const Ref<Node>& entry : changed) {
        Node* node = entry.Get();
        if (node == nullptr) continue;
        // Callbacks may add or destroy components, so the loop runs over a copied list of Refs and
        // skips those whose component is gone.
        std::vector<Ref<Component>> components;
        components.reserve(node->components.size());
        for (const auto& component : node->components) components.emplace_back(component.get());
        for (const Ref<Component>& componentRef : components) {
            Component* component = componentRef.Get();
            if (component == nullptr) continue;
            if (node->activeInHierarchy) {
                if (!component->awake && !component->destroyPending) {
                    Awaken(*component);
                } else if (component->awake) {
                    RefreshEnabled(*component);
                }
            } else if (component->awake) {
                RefreshEnabled(*component);
                // RefreshEnabled leaves routines running, so losing the node's activity has to
                // stop them here, after OnDisable.
                routines.StopAll(component);
            }
        }
    }
}

void Scene::DestroyLater(Node& node) {
    if (node.destroyPending) return;
    if (&node == root.get()) throw std::logic_error("The scene root cannot be destroyed");
    // Marking the whole subtree at once keeps it out of Update and LateUpdate for the rest of the
    // frame and makes a later DestroyLater on a descendant return early. No callback runs yet.
    MarkDestroyPending(node);
    destroyQueue.push_back({&node, nullptr});
}

void Scene::DestroyLater(Component& component) {
    if (component.destroyPending) return;
    component.destroyPending = true;
    destroyQueue.push_back({nullptr, &component});
}

void Scene::MarkDestroyPending(Node& node) {
    node.destroyPending = true;
    for (const auto& component : node.components) component->destroyPending = true;
    for (const auto& child : node.children) MarkDestroyPending(*child);
}

// Delivers OnDisable to the whole subtree first, then OnDestroy, and only then takes the node out
// of the tree. A callback may destroy this node itself, hence the checks of alive.
void Scene::DestroyImmediate(Node& node) {
    if (&node == root.get()) throw std::logic_error("The scene root cannot be destroyed");
    const Ref<Node> alive(&node);
    MarkDestroyPending(node);
    if (node.activeInHierarchy) {
        node.activeSelf = false;
        RefreshActivity(node);
    }
    if (!alive) return;
    std::vector<Ref<Component>> components;
    std::vector<Node*> stack{&node};
    while (!stack.empty()) {
        Node* current = stack.back();
        stack.pop_back();
        for (const auto& component : current->components) components.emplace_back(component.get());
        for (auto it = current->children.rbegin(); it != current->children.rend(); ++it) {
            stack.push_back(it->get());
        }
    }
    for (const Ref<Component>& component : components) {
        if (Component* c = component.Get()) Finalize(*c);
    }
    if (Node* remaining = alive.Get()) remaining->DetachFromParent();
}

void Scene::DestroyImmediate(Component& component) {
    component.destroyPending = true;
    RefreshEnabled(component);
    const Ref<Component> alive(&component);
    Finalize(component);
    if (!alive) return;
    auto& owned = component.node->components;
    const auto found = std::find_if(owned.begin(), owned.end(),
                                    [&](const auto& entry) { return entry.get() == &component; });
    if (found != owned.end()) owned.erase(found);
}

// Clearing awake makes a second call do nothing, and a component that never woke gets no
// OnDestroy. Its slot in live becomes null instead of being erased, so the liveIndex of the others
// and the loops in Step stay valid.
void Scene::Finalize(Component& component) {
    if (component.enableDelivered) RefreshEnabled(component);
    if (!component.awake) return;
    component.awake = false;
    routines.StopAll(&component);
    live[component.liveIndex] = nullptr;
    liveHasHoles = true;
    std::replace(pendingStart.begin(), pendingStart.end(), &component,
                 static_cast<Component*>(nullptr));
    component.OnDestroy();
}

void Scene::Step() {
    RunStarts();
    // The count is fixed before the loop: with 5 entries in live, a sixth woken by an Update lies
    // beyond it. The LateUpdate loop does reach it, but started is still false, so its Start,
    // Update and LateUpdate come in the next step at the earliest.
    const std::size_t updating = live.size();
    for (std::size_t i = 0; i < updating; ++i) {
        Component* component = live[i];
        if (component != nullptr && component->started && component->enableDelivered &&
            !component->destroyPending) {
            component->Update();
        }
    }
    routines.Step();
    tweens->Step();
    const std::size_t lateUpdating = live.size();
    for (std::size_t i = 0; i < lateUpdating; ++i) {
        Component* component = live[i];
        if (component != nullptr && component->started && component->enableDelivered &&
            !component->destroyPending) {
            component->LateUpdate();
        }
    }
    ProcessDestroyQueue();
    CompactLive();
}

void Scene::RunStarts() {
    // Components that wake during this loop (made by a Start) start in the same frame.
    for (std::size_t i = 0; i < pendingStart.size(); ++i) {
        Component* component = pendingStart[i];
        if (component == nullptr) continue;
        if (component->destroyPending) {
            pendingStart[i] = nullptr;
            continue;
        }
        if (!component->enableDelivered) continue;  // starts when first enabled
        // Entries are nulled and erased only after the loop, as Start can append to this list or
        // null other entries through Finalize.
        pendingStart[i] = nullptr;
        component->started = true;
        component->Start();
    }
    std::erase(pendingStart, nullptr);
}

void Scene::ProcessDestroyQueue() {
    while (!destroyQueue.empty()) {
        // Callbacks can queue further objects, so each batch is moved out and the loop repeats
        // until none are left, all in the same frame. An entry whose object went with an earlier
        // one gives null and is skipped.
        std::vector<PendingDestroy> batch = std::move(destroyQueue);
        destroyQueue.clear();
        for (const PendingDestroy& entry : batch) {
            if (Node* node = entry.node.Get()) {
                DestroyImmediate(*node);
            } else if (Component* component = entry.component.Get()) {
                DestroyImmediate(*component);
            }
        }
    }
}

void Scene::CompactLive() {
    if (!liveHasHoles) return;
    std::erase(live, nullptr);
    // [A, null, C] becomes [A, C] and C's liveIndex drops from 2 to 1; with a stale index Finalize
    // would clear the wrong slot.
    for (std::size_t i = 0; i < live.size(); ++i) live[i]->liveIndex = i;
    liveHasHoles = false;
}

void Scene::SendApplicationPause(bool paused) {
    std::vector<Ref<Component>> receivers;
    receivers.reserve(live.size());
    for (Component* component : live) {
        if (component != nullptr) receivers.emplace_back(component);
    }
    for (const Ref<Component>& receiver : receivers) {
        Component* component = receiver.Get();
        if (component != nullptr && component->enableDelivered && !component->destroyPending) {
            component->OnApplicationPause(paused);
        }
    }
}

void Scene::RegisterRenderable(Renderable& renderable) { renderables.push_back(&renderable); }

// The last entry fills the gap, so the order changes: removing A from [A, B, C] leaves [C, B].
void Scene::UnregisterRenderable(Renderable& renderable) {
    const auto found = std::find(renderables.begin(), renderables.end(), &renderable);
    if (found == renderables.end()) return;
    *found = renderables.back();
    renderables.pop_back();
}

void Scene::RegisterCamera(Camera& camera) { cameras.push_back(&camera); }

// Keeps the order of the others, on which MainCamera depends: the first main camera registered
// wins.
void Scene::UnregisterCamera(Camera& camera) { std::erase(cameras, &camera); }

Camera* Scene::MainCamera() const {
    for (Camera* camera : cameras) {
        if (camera->IsMain()) return camera;
    }
    return nullptr;
}

}  // namespace engine
