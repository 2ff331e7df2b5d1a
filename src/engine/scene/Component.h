#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

namespace engine {

class App;
class Node;
class PropertyBinder;
class Scene;

// A piece of behaviour or drawing attached to a node. The scene calls its lifecycle in this
// order: Awake once when it first is in an active hierarchy (for a template instance, after
// every component of the instance is bound); OnEnable right after, and whenever it becomes
// enabled and active again; Start once, at the next frame step before its first Update; Update
// and LateUpdate every frame while active and enabled; OnDisable when it is disabled, its node
// deactivated or before it is destroyed; OnDestroy once, when it or its node is destroyed (only
// if it was awake). OnApplicationPause reaches every active and enabled component.
class Component : public Object {
public:
    ~Component() override;

    Node& GetNode() const { return *node; }
    Scene& GetScene() const;
    // The running app; throws std::logic_error in a scene made without one (logic tests).
    App& GetApp() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool enable);
    bool IsActiveAndEnabled() const;
    bool IsAwake() const { return awake; }
    // Order of creation in its scene; breaks drawing ties the same way every frame.
    std::uint64_t CreationIndex() const { return creationIndex; }
    // Marked for destruction at the end of this frame (or its node is).
    bool IsDestroyed() const;

    // Destroys this component at the end of the frame.
    void Destroy();

    // Timed routines hosted by this component. They end when it is destroyed or its node is
    // deactivated (disabling only the component keeps them). Starting one on an inactive node
    // logs an error and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartRoutine(std::string_view name);
    RoutineHandle StartRoutine(std::string_view name, std::any value);
    void StopRoutine(const RoutineHandle& handle);
    // Stops every routine started under this name.
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    // Reads the component's fields from a template (see PropertyBinder); does nothing by default.
    virtual void BindProperties(PropertyBinder& binder);

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // For engine components that register with a scene system (drawing, colliders): run just
    // before OnEnable and just after OnDisable, whatever the derived class overrides.
    virtual void AttachToSystems() {}
    virtual void DetachFromSystems() {}

    // Routines that can be started by name; the factory makes a fresh routine on every start.
    void RegisterRoutine(std::string name, std::function<Routine()> factory);
    void RegisterRoutine(std::string name, std::function<Routine(const std::any&)> factory);

private:
    friend class Node;
    friend class Scene;
    friend class TemplateInstantiater;

    RoutineHandle StartNamed(std::string_view name, const std::any* value);

    Node* node = nullptr;
    bool enabled = true;
    bool awake = false;
    bool enableDelivered = false;  // OnEnable came and OnDisable did not follow yet
    bool started = false;
    bool destroyPending = false;
    std::size_t liveIndex = 0;
    std::uint64_t creationIndex = 0;  // place in the scene's list of awake components
    std::unordered_map<std::string, std::function<Routine(const std::any*)>> namedRoutines;
};

}  // namespace engine
