#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Subscription.h"
#include "game/foundation/BigInteger.h"
#include "game/gui/DialogWindowControllerBase.h"
#include "game/roulette/RouletteMachine.h"
#include "game/roulette/RouletteWindow.h"
#include "game/roulette/RouletteWindowModel.h"

namespace engine {
class Resources;
class Sprite;
}  // namespace engine

namespace game {

class CallbackStack;
class ICurrencyController;
class IGameStatesSaver;
class IGuiController;
class IPlanetProvider;
class IRewardApplier;
class IRouletteSounds;
class IRouletteSpinTutorial;
class ISpinMasterOfferHook;
class ITimeProvider;
class IVibration;
class Random;
class RouletteData;
class RouletteSlotControl;
class UnitsData;

// The slot machine window's controller, made once at start-up and reloaded with the selected
// planet on every opening. A press of the spin button pays, draws, credits and saves at once
// (RouletteMachine), then the reels spin and stop on the drawn symbols and the win is shown;
// held, the button spins again after each pause. With neither spins nor crystals enough, the
// shortfall window opens once per press. The window cannot be closed while the reels turn or
// a win is shown.
class RouletteWindowController final
    : public DialogWindowControllerBase<RouletteWindowModel, RouletteWindow> {
public:
    // Seconds between the end of a spin's effect and the next spin a held button starts.
    static constexpr float PauseAfterSpin = 1.5f;

    struct Services {
        const RouletteData& rouletteData;
        const UnitsData& unitsData;
        IGuiController& guiController;
        IPlanetProvider& planetProvider;
        ICurrencyController& currencyController;
        IRewardApplier& rewardApplier;
        IGameStatesSaver& gameStatesSaver;
        const ITimeProvider& timeProvider;
        CallbackStack& cancelStack;
        Random& random;
        engine::Resources& resources;
        IRouletteSounds* sounds = nullptr;                // none: silent
        IVibration* vibration = nullptr;                  // none: no pulse as a reel stops
        ISpinMasterOfferHook* spinMasterOffer = nullptr;  // none: no offer after the last spin
        IRouletteSpinTutorial* spinTutorial = nullptr;    // none: the first spin is not taught
    };

    explicit RouletteWindowController(Services services);
    ~RouletteWindowController() override;

    // Loads the selected planet as the model (the window opens for it).
    void LoadSelectedPlanet();

    bool IsSpinning() const { return spinning; }
    bool CanStartSpinning() const { return canStartSpinning; }
    // The drawn symbols per reel: the last spin's, or what the reels rest on since opening.
    const RouletteResultGenerator::Result& ResultSlotIds() const { return resultSlotIds; }
    const std::optional<RouletteSpinOutcome>& LastOutcome() const { return lastOutcome; }

    // What a frame of the spin button being held does; the view calls it every such frame.
    void PressedButtonHandler();
    // The picture a symbol shows (creature symbols: the creature they win on the planet).
    const engine::Sprite* SlotIcon(const std::string& id) const;

protected:
    bool CanBeCanceled() const override { return true; }
    void InputClose() override { TryClose(); }
    void InternalLoadModel(const RouletteWindowModel& model) override;
    void InternalConnectView(RouletteWindow& view) override;
    void InternalDisconnectView(RouletteWindow& view) override;

private:
    void TryClose();
    void StartSpin(RouletteWindow& view);
    void SpinningEnded();
    void OnFillHandler(int columnIndex, int slotIndex, RouletteSlotControl& cell);
    void RefreshSpins(RouletteWindow& view);
    void UpdateRecoverTimeLeft(RouletteWindow& view);
    std::string RewardText(const RouletteSpinOutcome& outcome, RouletteWindow& view) const;

    Services services;
    RouletteMachine machine;
    std::map<std::string, const engine::Sprite*> slotIconsDictionary;
    RouletteResultGenerator::Result resultSlotIds;
    std::optional<RouletteSpinOutcome> lastOutcome;
    bool spinning = false;
    bool canStartSpinning = false;
    bool shortfallShownThisPress = false;
    // Spins already credited by the spin in progress but not yet shown: the counter holds
    // them back until the reels have stopped, so it does not give the result away.
    BigInteger spinsNotShown;
    float pauseLeft = 0;
    float recoverRefreshLeft = 0;
    engine::Subscription spinChanged;
    engine::Subscription pressBegan;
    engine::Subscription pressed;
    engine::Subscription filled;
    engine::Subscription vfxEnded;
    engine::Subscription frame;
};

}  // namespace game
