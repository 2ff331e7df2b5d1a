#pragma once

#include <vector>

#include "game/ads/AdsHandles.h"
#include "game/app/OwnershipStack.h"
#include "game/economy/EconomyHandles.h"
#include "game/gui/GuiHandles.h"
#include "game/layout/LayoutHandles.h"
#include "game/level/LevelHandles.h"
#include "game/localization/LocalizationHandles.h"
#include "game/missions/MissionsHandles.h"
#include "game/offers/OffersHandles.h"
#include "game/roulette/RouletteHandles.h"
#include "game/screens/ScreensHandles.h"
#include "game/services/ServicesHandles.h"
#include "game/states/StatesHandles.h"
#include "game/store/StoreHandles.h"
#include "game/time/TimeHandles.h"
#include "game/tutorial/TutorialHandles.h"
#include "game/world/WorldHandles.h"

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

// What the start-up has built so far. Each step of the start-up (a function in its subsystem's
// folder, see docs/StartUp.md) reads the handles of what was made before it and makes its own
// objects on `owned`, keeping a handle here. The stack destroys them in the reverse order they
// were made, so a later object may hold on to an earlier one; the handles are plain pointers
// and may be declared in any order. The values kept here (subscriptions, the cancel stack's
// bottom entry) go before anything on the stack.
struct StartUpContext {
    StartUpContext(engine::App& app, engine::Scene& scene, const LaunchOptions& launchOptions,
                   IRoutineHost& routineHost, IApplicationQuiter& applicationQuiter);
    ~StartUpContext();
    StartUpContext(const StartUpContext&) = delete;
    StartUpContext& operator=(const StartUpContext&) = delete;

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
    // Everything the steps make; destroyed last, the newest first.
    OwnershipStack owned;

    // What nearly every step reads.
    Database* database = nullptr;
    Random* random = nullptr;  // the game's one random source

    // What each folder's steps made.
    StatesHandles states;
    TimeHandles time;
    LocalizationHandles localization;
    EconomyHandles economy;
    ServicesHandles services;
    LayoutHandles layout;
    GuiHandles gui;
    LevelHandles level;
    TutorialHandles tutorial;
    StoreHandles store;
    AdsHandles ads;
    OffersHandles offers;
    ScreensHandles screens;
    WorldHandles world;
    MissionsHandles missions;
    RouletteHandles roulette;
};

}  // namespace game
