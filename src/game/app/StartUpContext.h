#pragma once

#include "game/ads/AdsHandles.h"
#include "game/app/StartUpBasics.h"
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

namespace game {

// What the start-up has built so far: the basics every step may use and, for each folder, the
// handles of what its steps made. A step names in its signature the handle structs it reads and
// the one it fills (see docs/StartUp.md) and makes its objects on `owned`, which destroys them
// in the reverse order they were made, so a later object may hold on to an earlier one; the
// handles are plain pointers and may be declared in any order. The values kept in the handle
// structs (subscriptions, the cancel stack's bottom entry) go before anything on the stack.
struct StartUpContext final : StartUpBasics {
    using StartUpBasics::StartUpBasics;
    ~StartUpContext();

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
