#pragma once

#include <memory>
#include <vector>

#include "game/store/MarketWindowSection.h"

namespace game {

class BonusEvolutionWindowController;
class EraFullPanelController;
class IMission;
class LoaderWindowController;
class MissionInfoWindowController;
class MissionRewardWindowController;
class NoticeDialogWindowController;
class RewardBase;
class SelectMissionWindowController;
struct CurrencyValue;
class RouletteWindowController;
struct ChestPreviewWindowModel;
struct FlyingChestWindowModel;
struct InterstitionRewardWindowModel;
struct LoaderWindowModel;
struct MultiplyBonusOfferWindowModel;
struct SpinMasterOfferWindowModel;
struct StarterKitOfferWindowModel;
struct SelectMissionWindowModel;

// What the objects that open only a few windows hold of the game's window facade. Each window
// that comes adds its show operation here.
class IGuiController {
public:
    virtual ~IGuiController() = default;

    // A dialog is open (interstitials and offers wait for none).
    virtual bool HasDialogWindows() const = 0;
    virtual LoaderWindowController& ShowLoaderWindow(const LoaderWindowModel& model) = 0;
    // The era-full dialog for the caller's controller, its model loaded already.
    virtual void ShowEraFullPanel(EraFullPanelController& controller) = 0;

    // Missions: the mission window when one runs, else the list (the era panel's button).
    virtual void ShowMissions() = 0;
    // The mission window for `mission` (or for none); the list; what a claim brought.
    virtual MissionInfoWindowController& ShowMissionInfoWindow(IMission* mission) = 0;
    virtual SelectMissionWindowController& ShowSelectMissionWindow(
        SelectMissionWindowModel model) = 0;
    virtual MissionRewardWindowController& ShowMissionRewardWindow(
        const std::vector<std::unique_ptr<RewardBase>>& rewards) = 0;
    // The store's windows (docs/AddingAWindow.md, "The store's windows"). The market scrolled to
    // a section (the top panel's counters, a price the player cannot pay in soft currency).
    virtual void ShowMarket(MarketWindowSection section) = 0;
    // The hard-currency shortfall window: whenever the player cannot pay a hard-currency price
    // (creatures shop, roulette, market).
    virtual void ShowNotEnoughHardCurrencyWindow() = 0;
    virtual void ShowVipWindow() = 0;
    virtual void ShowDailyVipRewardWindow() = 0;
    // The more-gold offer (the era panel's more-gold button): an income booster for a video.
    virtual void ShowMoreGoldWindow() = 0;
    // The settings dialog (its controller is the facade's); nothing while it is open already.
    virtual void ShowSettingsWindow() = 0;

    // The windows of the selected planet, each with a fresh model; one already open stays.
    virtual void ShowCreaturesShop() = 0;
    virtual void ShowCreaturesCatalog() = 0;
    // Shows the map again when it was opened before and only hidden.
    virtual void ShowUniverseMap() = 0;
    virtual void ShowUpgrades() = 0;
    // The player tried to pay `price` with too little of its currency: the hard-currency
    // shortfall window or the market's soft-currency section, once the store has them.
    virtual void ShowNotEnoughCurrencyWindow(const CurrencyValue& price) = 0;
    // The player is short of `price`: the market at the section of its currency (crystals or
    // coins), over the window the player tried to buy in.
    virtual void ShowMarketFor(const CurrencyValue& price) = 0;
    // A notice dialog of the controller's model, unless it is open already.
    virtual void ShowNoticeDialog(NoticeDialogWindowController& controller) = 0;
    // The slot machine for the selected planet; the era panel's roulette button opens it. An
    // open one is kept as it is. None when the roulette is not part of the game yet.
    virtual RouletteWindowController* ShowRoulette() = 0;
    // The offer dialogs for a running offer; one open for that offer already stays.
    virtual void ShowSpinMasterOfferWindow(const SpinMasterOfferWindowModel& model) = 0;
    virtual void ShowStarterKitOfferWindow(const StarterKitOfferWindowModel& model) = 0;
    virtual void ShowMultiplyBonusOfferWindow(const MultiplyBonusOfferWindowModel& model) = 0;

    // The reward windows of advertisements, all on top (docs/AddingAWindow.md, "The reward
    // windows"): what the touched flying chest may hold; the opened chest's strip; the gift
    // after a watched interstitial; the bonus evolution offer of the caller's controller, its
    // model loaded already. A request before the world runs is logged and skipped.
    virtual void ShowChestPreviewWindow(ChestPreviewWindowModel model) = 0;
    virtual void ShowChestWindow(FlyingChestWindowModel model) = 0;
    virtual void ShowInterstitionRewardWindow(InterstitionRewardWindowModel model) = 0;
    virtual void ShowBonusEvolutionWindow(BonusEvolutionWindowController& controller) = 0;
};

}  // namespace game
