/*
 * Lets a test hand a scene component to code that expects an IRoutineHost, with the engine's own
 * routine handling behind it.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/core/IRoutineHost.h"

namespace testing_support {

// Hosts routines on a scene component, as the main component does in the game.
class RoutineHostComponent final : public engine::Component, public game::IRoutineHost {
public:
    // The engine::Component:: prefix matters in these overrides: an unqualified call would find
    // the override itself and recurse without end. The routine is moved on, so the caller's
    // argument is consumed.
    engine::RoutineHandle StartRoutine(engine::Routine routine) override {
        return engine::Component::StartRoutine(std::move(routine));
    }
    engine::RoutineHandle StartRoutine(std::string_view name) override {
        return engine::Component::StartRoutine(name);
    }
    engine::RoutineHandle StartRoutine(std::string_view name, std::any value) override {
        return engine::Component::StartRoutine(name, std::move(value));
    }
    void StopRoutine(const engine::RoutineHandle& handle) override {
        engine::Component::StopRoutine(handle);
    }
    void StopRoutine(std::string_view name) override { engine::Component::StopRoutine(name); }
    void StopAllRoutines() override { engine::Component::StopAllRoutines(); }
};

}  // namespace testing_support
