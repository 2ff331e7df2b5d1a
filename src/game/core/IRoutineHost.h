#pragma once

#include <any>
#include <string_view>

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

namespace game {

// Runs timed routines for objects that are not scene components; the main component hosts
// them. A routine started by name must have been registered on the host under that name.
class IRoutineHost {
public:
    virtual ~IRoutineHost() = default;

    virtual engine::RoutineHandle StartRoutine(engine::Routine routine) = 0;
    virtual engine::RoutineHandle StartRoutine(std::string_view methodName) = 0;
    virtual engine::RoutineHandle StartRoutine(std::string_view methodName, std::any value) = 0;
    virtual void StopRoutine(const engine::RoutineHandle& handle) = 0;
    virtual void StopRoutine(std::string_view methodName) = 0;
    virtual void StopAllRoutines() = 0;
};

}  // namespace game
