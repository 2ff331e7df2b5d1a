#pragma once

#include "engine/core/Subscription.h"

namespace game {

class AnnouncementWindows;
class EraFullWindowOpener;
class EraPanelController;
class MergeHintController;
class MoneyIncomeController;
class PlanetWindows;
struct ScreenWindowSlots;
class TopPanelController;
class WaitingBoxNotice;

// What the start-up made of this folder: the main screens, their windows and the planet
// windows. Plain handles; the start-up's ownership stack owns the objects (see docs/StartUp.md).
struct ScreensHandles {
    // The windows of the world, made before the universe that holds on to them.
    EraFullWindowOpener* eraFullWindowOpener = nullptr;
    MoneyIncomeController* moneyIncomeController = nullptr;
    WaitingBoxNotice* waitingBoxNotice = nullptr;
    // The main screens: the windows their buttons open (slots other parts fill), the
    // announcements of new creatures and eras, and the era panel the planets talk to.
    ScreenWindowSlots* screenWindowSlots = nullptr;
    AnnouncementWindows* announcementWindows = nullptr;
    EraPanelController* eraPanelController = nullptr;
    TopPanelController* topPanelController = nullptr;  // on the universe's boosters
    // The shop, catalog, map and upgrades; the facade holds on to them until they go.
    PlanetWindows* planetWindows = nullptr;
    // The merge hint over the field, and the touches that withdraw it.
    MergeHintController* mergeHint = nullptr;
    engine::Subscription mergeHintTouches;
};

}  // namespace game
