#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Node.h"

namespace engine {

class App;
class Camera;
class PhysicsWorld;
class Renderable;
class Template;
class Time;
class TweenSystem;

// The tree of nodes that is the running game, with the systems that serve its components:
// routines, tweens, colliders, drawables and cameras. One frame step runs, in this order: Start
// of components not started yet (in the order they woke), Update of every active and enabled
// component (in the order they woke), the routines whose wait is over (in the order they
// started), the tweens, LateUpdate, and last the destruction of what was destroyed during the
// frame. Input events are dispatched by the app before the step.
class Scene final {
public:
    // A scene made without an app serves logic tests: everything but templates, drawing
    // resources and app control works.
    explicit Scene(Time& time, App* app = nullptr);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    // Destroys every node (OnDisable and OnDestroy run).
    ~Scene();

    // The invisible root; top-level nodes are its children.
    Node& Root() { return *root; }
    Node& CreateNode(std::string name, Node* parent = nullptr);
    // A node by path from the root ("Level/Field"), or null.
    Node* Find(std::string_view path) const { return root->Find(path); }

    template <typename T>
    T* FindComponent(bool includeInactive = false) const {
        return root->GetComponentInChildren<T>(includeInactive);
    }
    template <typename T>
    std::vector<T*> FindComponents(bool includeInactive = false) const {
        return root->GetComponentsInChildren<T>(includeInactive);
    }

    // Builds a copy of the template under `parent` (the root when null); every component is
    // bound before any wakes. Without a position the instance keeps the template's local
    // transform; with one, its root is placed at that world position and rotation. Throws
    // TemplateError naming the template and the failing bindings; nothing of a failed instance
    // remains.
    Node& Instantiate(const Template& objectTemplate, Node* parent = nullptr);
    Node& Instantiate(const Template& objectTemplate, Node* parent, Vector3 position,
                      float rotation = 0);
    // The same, returning the component T on the instance's root (std::logic_error if absent).
    template <typename T>
    T& Instantiate(const Template& objectTemplate, Node* parent = nullptr) {
        return RootComponent<T>(Instantiate(objectTemplate, parent));
    }
    template <typename T>
    T& Instantiate(const Template& objectTemplate, Node* parent, Vector3 position,
                   float rotation = 0) {
        return RootComponent<T>(Instantiate(objectTemplate, parent, position, rotation));
    }

    // One frame (see the class comment). The app advances the time before calling it.
    void Step();
    void SendApplicationPause(bool paused);
    // Destroys a node or component at once, with its callbacks; engine use only (scene
    // unloading, failed instances). Game code uses Node::Destroy.
    void DestroyImmediate(Node& node);
    void DestroyImmediate(Component& component);

    // Size of the drawing output in pixels (540x960 until the app sets it).
    Vector2 ScreenSize() const { return screenSize; }
    void SetScreenSize(Vector2 size) { screenSize = size; }
    // The part of the screen clear of notches and rounded corners, in pixels from the top-left
    // corner; empty means the whole screen.
    Rect SafeArea() const { return safeArea; }
    void SetSafeArea(Rect area) { safeArea = area; }

    Time& GetTime() const { return time; }
    bool HasApp() const { return app != nullptr; }
    App& GetApp() const;
    RoutineScheduler& Routines() { return routines; }
    TweenSystem& Tweens() { return *tweens; }
    PhysicsWorld& Physics() { return *physics; }

    // Drawables and cameras register while enabled.
    void RegisterRenderable(Renderable& renderable);
    void UnregisterRenderable(Renderable& renderable);
    const std::vector<Renderable*>& Renderables() const { return renderables; }
    void RegisterCamera(Camera& camera);
    void UnregisterCamera(Camera& camera);
    // The first enabled camera marked as main, or null.
    Camera* MainCamera() const;

private:
    friend class Node;
    friend class Component;
    friend class TemplateInstantiater;

    template <typename T>
    T& RootComponent(Node& node) {
        if (T* component = node.GetComponent<T>()) return *component;
        DestroyImmediate(node);
        throw std::logic_error(
            "A template instance has no component of the asked type on its root");
    }

    Node& CreateSuspendedNode(std::string name, Node* parent);
    void ResumeSuspended(Node& node);
    void OnComponentAdded(Component& component);
    void RefreshActivity(Node& node);
    void RefreshEnabled(Component& component);
    void Awaken(Component& component);
    void DestroyLater(Node& node);
    void DestroyLater(Component& component);
    void MarkDestroyPending(Node& node);
    void Finalize(Component& component);
    void RunStarts();
    void ProcessDestroyQueue();
    void CompactLive();

    struct PendingDestroy {
        Ref<Node> node;
        Ref<Component> component;
    };

    Time& time;
    App* app;
    RoutineScheduler routines;
    std::unique_ptr<TweenSystem> tweens;
    std::unique_ptr<PhysicsWorld> physics;
    std::vector<Renderable*> renderables;
    std::vector<Camera*> cameras;
    std::vector<Component*> live;          // awake components in waking order; null once gone
    std::vector<Component*> pendingStart;  // awake, Start not run yet
    std::vector<PendingDestroy> destroyQueue;
    std::uint64_t createdComponents = 0;
    bool liveHasHoles = false;
    Vector2 screenSize{540, 960};
    Rect safeArea;
    std::unique_ptr<Node> root;
};

}  // namespace engine
