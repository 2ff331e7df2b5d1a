#pragma once

#include <vector>

#include "game/app/OwnershipStack.h"

namespace engine {
class App;
class Scene;
}  // namespace engine

namespace game {

class Database;
class IApplicationQuiter;
class IRoutineHost;
class IUpdatable;
class Random;
struct LaunchOptions;

// What every step of the start-up may use besides the handles it names: what the main component
// gives, the list of what is stepped every frame, the ownership stack the steps make their
// objects on, the database and the game's one random source.
struct StartUpBasics {
    StartUpBasics(engine::App& app, engine::Scene& scene, const LaunchOptions& launchOptions,
                  IRoutineHost& routineHost, IApplicationQuiter& applicationQuiter);
    StartUpBasics(const StartUpBasics&) = delete;
    StartUpBasics& operator=(const StartUpBasics&) = delete;

    // The game's one random source, made by the first step that needs it.
    Random& SharedRandom();

    // Given by the main component before the first step.
    engine::App& app;
    engine::Scene& scene;
    const LaunchOptions& launchOptions;
    IRoutineHost& routineHost;
    IApplicationQuiter& applicationQuiter;
    // Stepped every frame once loading is over, in the order they were added.
    std::vector<IUpdatable*> updatables;
    // Everything the steps make; destroyed after every handle struct, the newest first.
    OwnershipStack owned;
    Database* database = nullptr;
    Random* random = nullptr;  // the game's one random source

protected:
    ~StartUpBasics() = default;
};

}  // namespace game
