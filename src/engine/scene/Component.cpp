/*
 * Links a component to the scene of its node, which carries out enabling, destruction and
 * routines. Routines are started directly or by a registered name, whose factory is called anew
 * for each start; either way the component itself is the host they run under.
 */
#include "engine/scene/Component.h"

#include <spdlog/spdlog.h>

#include <stdexcept>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

Component::~Component() = default;

Scene& Component::GetScene() const { return node->GetScene(); }

App& Component::GetApp() const { return node->GetScene().GetApp(); }

void Component::SetEnabled(bool enable) {
    if (enabled == enable) return;
    enabled = enable;
    // Until the component is awake only the flag is stored, with no refresh.
    if (awake && !destroyPending) GetScene().RefreshEnabled(*this);
}

bool Component::IsActiveAndEnabled() const { return enableDelivered; }

bool Component::IsDestroyed() const { return destroyPending || node->IsDestroyed(); }

void Component::Destroy() { GetScene().DestroyLater(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
    // Only the node counts here, not enabled. A refused routine is destroyed without having run,
    // as it is created suspended.
    if (!node->ActiveInHierarchy()) {
        spdlog::error("Routine could not start: node '{}' is inactive", node->Path());
        return {};
    }
    return GetScene().Routines().Start(this, std::move(routine));
}

RoutineHandle Component::StartRoutine(std::string_view name) { return StartNamed(name, nullptr); }

RoutineHandle Component::StartRoutine(std::string_view name, std::any value) {
    return StartNamed(name, &value);
}

RoutineHandle Component::StartNamed(std::string_view name, const std::any* value) {
    const auto found = namedRoutines.find(std::string(name));
    if (found == namedRoutines.end()) {
        // An unknown name throws even on an inactive node, which by itself only logs and gives an
        // empty handle.
        throw std::logic_error("No routine named '" + std::string(name) + "' on node '" +
                               node->Path() + "'");
    }
    if (!node->ActiveInHierarchy()) {
        spdlog::error("Routine '{}' could not start: node '{}' is inactive", name, node->Path());
        return {};
    }
    return GetScene().Routines().Start(this, found->second(value), std::string(name));
}

// The handle alone picks the routine, so it need not be one this component started.
void Component::StopRoutine(const RoutineHandle& handle) { GetScene().Routines().Stop(handle); }

void Component::StopRoutine(std::string_view name) { GetScene().Routines().StopByName(this, name); }

void Component::StopAllRoutines() { GetScene().Routines().StopAll(this); }

void Component::BindProperties(PropertyBinder& /*binder*/) {}

void Component::RegisterRoutine(std::string name, std::function<Routine()> factory) {
    namedRoutines[std::move(name)] = [factory = std::move(factory)](const std::any*) {
        return factory();
    };
}

void Component::RegisterRoutine(std::string name, std::function<Routine(const std::any&)> factory) {
    // A passed value lives only for the starting call, so a routine that uses it after a wait
    // needs its own copy.
    namedRoutines[std::move(name)] = [factory = std::move(factory)](const std::any* value) {
        static const std::any none;
        return factory(value != nullptr ? *value : none);
    };
}

}  // namespace engine
