#include "game/app/StartUpContext.h"

#include "game/app/LaunchOptions.h"
#include "game/foundation/Random.h"
#include "game/gui/GuiController.h"

namespace game {

StartUpContext::StartUpContext(engine::App& app, engine::Scene& scene,
                               const LaunchOptions& launchOptions, IRoutineHost& routineHost,
                               IApplicationQuiter& applicationQuiter)
    : app(app),
      scene(scene),
      launchOptions(launchOptions),
      routineHost(routineHost),
      applicationQuiter(applicationQuiter) {}

Random& StartUpContext::SharedRandom() {
    if (random == nullptr) {
        random = launchOptions.randomSeed ? &owned.Make<Random>(*launchOptions.randomSeed)
                                          : &owned.Make<Random>();
    }
    return *random;
}

StartUpContext::~StartUpContext() {
    if (gui.guiController != nullptr) gui.guiController->SetPlanetWindows(nullptr);
}

}  // namespace game
