#pragma once

#include "game/world/IBonusEvolutionWindow.h"
#include "game/world/IChestWindow.h"
#include "game/world/IEraChoiceWindow.h"
#include "game/world/IEraFullWindow.h"
#include "game/world/IEraPanelLink.h"
#include "game/world/IFieldFeedback.h"
#include "game/world/IInterstitionOffer.h"
#include "game/world/IMoneyIncomeShower.h"
#include "game/world/INewCreatureWindow.h"
#include "game/world/IPiggyBankWindow.h"
#include "game/world/ITutorialHints.h"
#include "game/world/IUnitLevelOffers.h"
#include "game/world/IWaitingBoxNotice.h"

namespace game {

// The windows and panels the world opens or talks to, handed to the universe by the main
// component. Each may be missing (null) while its window is not part of the game: the world
// then skips what it would have shown and goes on. The objects outlive the universe.
struct WorldWindows {
    IEraChoiceWindow* eraChoice = nullptr;
    IEraFullWindow* eraFull = nullptr;
    INewCreatureWindow* newCreature = nullptr;
    IChestWindow* chest = nullptr;
    IBonusEvolutionWindow* bonusEvolution = nullptr;
    IPiggyBankWindow* piggyBank = nullptr;
    IMoneyIncomeShower* moneyIncome = nullptr;
    IEraPanelLink* eraPanel = nullptr;
    IInterstitionOffer* ads = nullptr;
    IFieldFeedback* feedback = nullptr;
    ITutorialHints* tutorialHints = nullptr;
    IUnitLevelOffers* unitLevelOffers = nullptr;
    IWaitingBoxNotice* waitingBox = nullptr;
};

}  // namespace game
