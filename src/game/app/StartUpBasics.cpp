/*
 * Keeps the references every start-up step shares and creates the random source on first use.
 */
#include "game/app/StartUpBasics.h"

#include "game/app/LaunchOptions.h"
#include "game/foundation/Random.h"

namespace game {

StartUpBasics::StartUpBasics(engine::App& app, engine::Scene& scene,
                             const LaunchOptions& launchOptions, IRoutineHost& routineHost,
                             IApplicationQuiter& applicationQuiter)
    : app(app),
      scene(scene),
      launchOptions(launchOptions),
      routineHost(routineHost),
      applicationQuiter(applicationQuiter) {}

// Whether a seed was given decides, not its value, so a seed of 0 counts. The object lives on
// `owned`; `random` only points to it, and later calls return the same one.
Random& StartUpBasics::SharedRandom() {
    if (random == nullptr) {
        random = launchOptions.randomSeed ? &owned.Make<Random>(*launchOptions.randomSeed)
                                          : &owned.Make<Random>();
    }
    return *random;
}

}  // namespace game
