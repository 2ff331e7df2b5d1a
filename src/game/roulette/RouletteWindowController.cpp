/*
 * Runs the roulette from button press to shown win. A press goes to the machine, which settles the
 * outcome at once; the reels then fill with the drawn symbols, and their end callback starts the
 * win effect or, on a loss, the pause. The frame handler counts that pause down and reopens the
 * button, so spinning and canStartSpinning together form the state: ready, spinning, or showing
 * and pausing. Subscriptions made on connecting hold a reference to the view and are dropped on
 * disconnecting.
 */
#include "game/roulette/RouletteWindowController.h"

#include <algorithm>
#include <climits>

#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "game/core/ITimeProvider.h"
#include "game/data/CreaturePossibleReward.h"
#include "game/data/CurrencyData.h"
#include "game/data/RouletteData.h"
#include "game/data/UnitsData.h"
#include "game/economy/ICurrencyController.h"
#include "game/economy/ICurrencyFormater.h"
#include "game/foundation/Random.h"
#include "game/gui/IGuiController.h"
#include "game/localization/ILocalizator.h"
#include "game/roulette/IRouletteSounds.h"
#include "game/roulette/IRouletteSpinTutorial.h"
#include "game/roulette/ISpinMasterOfferHook.h"
#include "game/roulette/RepeatButton.h"
#include "game/roulette/RouletteLights.h"
#include "game/roulette/RouletteSlotColumnControl.h"
#include "game/roulette/RouletteSlotControl.h"
#include "game/roulette/RouletteSlotsControl.h"
#include "game/roulette/RouletteVfxController.h"
#include "game/world/IPlanetProvider.h"
#include "game/world/PlanetController.h"

namespace game {

namespace {
// The recover time is refreshed at this interval instead of on each frame, which is enough for a
// text that changes once a second.
constexpr float RecoverRefreshSeconds = 0.5f;
constexpr const char* SpinKey = "Spin";

// Clamps to the range 0 to INT32_MAX, since the window's counter takes an int: -2 gives 0, and a
// balance too large for an int gives INT32_MAX.
int ToInt(const BigInteger& value) {
    if (value > BigInteger(INT32_MAX)) return INT32_MAX;
    if (value < BigInteger(0)) return 0;
    return static_cast<int>(value.ToInt64());
}
}  // namespace

RouletteWindowController::RouletteWindowController(Services services)
    : DialogWindowControllerBase(services.cancelStack),
      services(services),
      machine(services.rouletteData, services.currencyController, services.rewardApplier,
              services.gameStatesSaver, services.random) {
    // Gives each symbol its authored picture. InternalLoadModel replaces those of the creature
    // symbols per planet. The map holds plain pointers to sprites obtained from the resources, so
    // those must outlive their use here.
    for (const RouletteSlotData& slot : services.rouletteData.RouletteSlotDatas())
        slotIconsDictionary[slot.Id()] = &services.resources.GetSprite(slot.Icon());
}

RouletteWindowController::~RouletteWindowController() = default;

void RouletteWindowController::LoadSelectedPlanet() {
    // The old model is unloaded first, so the creature pictures are worked out again even if the
    // same planet is selected. The model keeps a plain pointer to the planet, which must stay
    // alive while it is loaded.
    UnloadModel();
    LoadModel({&services.planetProvider.CurrentPlanet()});
}

void RouletteWindowController::InternalLoadModel(const RouletteWindowModel& model) {
    // The creature symbols show the creature they win on this planet.
    for (const char* id : {"Creature_high", "Creature_low"}) {
        const RouletteSlotData* slot = services.rouletteData.GetRouletteSlotData(id);
        if (slot == nullptr) continue;
        // The authored picture unless this planet has the creature (none left over from another
        // planet).
        slotIconsDictionary[id] = &services.resources.GetSprite(slot->Icon());
        if (slot->RouletteSlotRewardDatas().empty()) continue;
        // The picture is taken from the symbol's first reward; if that one is not a creature, the
        // authored picture stays.
        const auto* creature = dynamic_cast<const CreaturePossibleReward*>(
            slot->RouletteSlotRewardDatas().front().PossibleReward.get());
        if (creature == nullptr) continue;
        // The creature lies at an offset from the highest one opened, held at 0 from below: with 6
        // opened and an offset of -2 it is index 4, with 1 opened and -3 it is index 0. An index
        // without a unit keeps the authored picture.
        const int index = std::max(
            0, creature->MaxOpenedUnitLevelOffset() + model.Planet->MaxOpenedUnitIndex().Value());
        if (std::optional<std::string> unitId = model.Planet->GetUnitId(index)) {
            slotIconsDictionary[id] =
                &services.resources.GetSprite(services.unitsData.GetUnitData(*unitId).Sprite());
        }
    }
}

void RouletteWindowController::InternalConnectView(RouletteWindow& view) {
    DialogWindowControllerBase::InternalConnectView(view);
    // Cleared before the first RefreshSpins, which subtracts it from the balance.
    spinsNotShown = 0;
    spinChanged = services.currencyController.SpinCurrency().SubscribeOnValueChanged(
        [this, &view](const BigInteger&) { RefreshSpins(view); });
    RefreshSpins(view);
    const CurrencyData& spinData = services.currencyController.GetCurrencyData(SpinKey);
    view.SetRecoverCount(
        spinData.IsAutoRecoverable() ? spinData.AutoRecoverableData()->RecoverValue() : 0);
    UpdateRecoverTimeLeft(view);
    recoverRefreshLeft = RecoverRefreshSeconds;
    const CurrencyValue& hardPrice = services.rouletteData.AlternativePrice();
    view.SetHardPrice(view.Services().currencyFormater != nullptr
                          ? view.Services().currencyFormater->Format(hardPrice.Value)
                          : hardPrice.Value.ToString());

    // A new press may show the shortfall window again; while the button stays held, the flag set
    // by PressedButtonHandler blocks it.
    pressBegan =
        view.SpinButton().PressBegan.Subscribe([this] { shortfallShownThisPress = false; });
    pressed = view.SpinButton().Pressed.Subscribe([this] { PressedButtonHandler(); });
    frame = view.Updated.Subscribe([this, &view](float deltaTime) {
        recoverRefreshLeft -= deltaTime;
        if (recoverRefreshLeft <= 0) {
            recoverRefreshLeft = RecoverRefreshSeconds;
            UpdateRecoverTimeLeft(view);
        }
        // The pause after a win runs from the end of its effect: the pop-up is read first.
        if (spinning || canStartSpinning || view.Vfx().PlayingVfx()) return;
        // Counts down from PauseAfterSpin, so frames of 0.5 s leave 1.0, 0.5 and then 0, at which
        // point the next spin is allowed.
        pauseLeft -= deltaTime;
        if (pauseLeft > 0) return;
        canStartSpinning = true;
        view.Lights().SetMode(RouletteLights::Mode::Idle);
        // The offer is tried when the balance is zero, the latest outcome was not a win of spins
        // and the currency state reports WasEmpty. It sits behind the canStartSpinning check
        // above, so it is tried once after a spin's pause, not on each idle frame.
        const bool lastSpinSpent =
            services.currencyController.SpinCurrency().Value() == BigInteger(0) &&
            lastOutcome.has_value() &&
            lastOutcome->Kind != RouletteSpinOutcome::RewardKind::Spins &&
            services.currencyController.GetCurrencyState(SpinKey).WasEmpty();
        if (lastSpinSpent && services.spinMasterOffer != nullptr)
            services.spinMasterOffer->TryStartSpinMasterOffer();
    });

    // What the reels rest on before the first spin.
    resultSlotIds = machine.DrawIdle();
    view.Slots().SetSounds(services.sounds);
    view.Slots().SetVibration(services.vibration);
    // Subscribed after the idle symbols are drawn and before Refill, because the handler reads
    // resultSlotIds and has to be in place for the cells that Refill fills.
    filled = view.Slots().OnFill.Subscribe([this](int column, int slot, RouletteSlotControl& cell) {
        OnFillHandler(column, slot, cell);
    });
    view.Slots().Refill();
    // Starts the pause afresh when the effect ends, replacing the value SpinningEnded set.
    vfxEnded = view.Vfx().Ended.Subscribe([this] { pauseLeft = PauseAfterSpin; });
    spinning = false;
    canStartSpinning = true;
    view.Lights().SetMode(RouletteLights::Mode::Idle);
    view.SetActiveStartSpinningTutorial(services.spinTutorial != nullptr &&
                                        services.spinTutorial->NowIsStartSpinningStep());
    if (services.spinMasterOffer != nullptr)
        services.spinMasterOffer->ConnectOfferIcon(view, view.OfferParent());
}

void RouletteWindowController::InternalDisconnectView(RouletteWindow& view) {
    if (services.spinMasterOffer != nullptr) services.spinMasterOffer->DisconnectOfferIcon();
    // The handlers for the balance, the button and the frame captured the view or act on it, so
    // they are released before the base class disconnects it.
    spinChanged.Reset();
    pressBegan.Reset();
    pressed.Reset();
    filled.Reset();
    vfxEnded.Reset();
    frame.Reset();
    // A spin cut short has been paid and credited already; only its show is dropped.
    spinning = false;
    // PressedButtonHandler does nothing until the next connect sets this again.
    canStartSpinning = false;
    spinsNotShown = 0;
    DialogWindowControllerBase::InternalDisconnectView(view);
}

void RouletteWindowController::PressedButtonHandler() {
    RouletteWindow* view = View();
    // This gate makes holding the button work: the handler runs on each held frame, but StartSpin
    // clears the flag, so further frames are ignored until the pause has run out.
    if (view == nullptr || !canStartSpinning) return;
    // The first press ends the lesson, whether or not a spin could start.
    if (services.spinTutorial != nullptr && services.spinTutorial->NowIsStartSpinningStep()) {
        services.spinTutorial->FinishRouletteTutorial();
        view->SetActiveStartSpinningTutorial(false);
    }
    // Either price is enough to go on; which one is paid is left to the machine.
    if (!services.currencyController.EnoughtCurrency(services.rouletteData.DefaultPrice()) &&
        !services.currencyController.EnoughtCurrency(services.rouletteData.AlternativePrice())) {
        // Once per press, however long the button is held.
        if (shortfallShownThisPress) return;
        shortfallShownThisPress = true;
        services.guiController.ShowNotEnoughHardCurrencyWindow();
        return;
    }
    StartSpin(*view);
}

void RouletteWindowController::StartSpin(RouletteWindow& view) {
    lastOutcome = machine.TrySpin(*Model().Planet);
    // Without an outcome no spin has begun, so the flags stay as they are and the button remains
    // ready.
    if (!lastOutcome) return;
    spinning = true;
    canStartSpinning = false;
    resultSlotIds = lastOutcome->SlotIds;
    // The balance already includes the won spins. With 2 left after paying and 5 won it stands at
    // 7, and holding back 5 keeps the counter at 2 while the reels turn. The refresh comes in the
    // same call, so it replaces a higher number the balance subscription may have written.
    if (lastOutcome->Kind == RouletteSpinOutcome::RewardKind::Spins) {
        spinsNotShown = lastOutcome->Amount.Value;
        RefreshSpins(view);
    }
    // Paying a spin can take the balance below the cap, so the recover time appears now instead of
    // at the next timed refresh.
    if (lastOutcome->PaidWithSpins) UpdateRecoverTimeLeft(view);
    view.Lights().SetMode(RouletteLights::Mode::Spinning);
    view.Slots().StartSpinning([this] { SpinningEnded(); });
}

void RouletteWindowController::SpinningEnded() {
    RouletteWindow* view = View();
    if (view == nullptr) return;
    spinning = false;
    // Releases the held-back spins, so the refresh below shows the full balance and hides the
    // crystal price if spins were won.
    spinsNotShown = 0;
    RefreshSpins(*view);
    // StartSpin stores the outcome before it starts the reels, so it is present when their
    // callback arrives.
    const RouletteSpinOutcome& outcome = *lastOutcome;
    if (outcome.Kind == RouletteSpinOutcome::RewardKind::None) {
        // A loss plays no effect, so the pause starts here and not from the effect's end.
        pauseLeft = PauseAfterSpin;
        view->Lights().SetMode(RouletteLights::Mode::Idle);
        return;
    }
    // The cells on the pay line that show a winning symbol pulse.
    std::vector<engine::Node*> winners;
    for (int column = 0; column < view->Slots().ColumnsCount(); ++column) {
        RouletteSlotControl* cell = view->Slots().Column(column).RestingSlot();
        if (cell == nullptr) continue;
        const std::string& id = resultSlotIds[column];
        const RouletteSlotData* slot = services.rouletteData.GetRouletteSlotData(id);
        // Counts this symbol across the whole result. For A, A, B the count is 2 for A and 1 for
        // B, and a cell pulses if its symbol has a reward for that count. The result must hold an
        // entry for each column.
        const int count =
            static_cast<int>(std::count(resultSlotIds.begin(), resultSlotIds.end(), id));
        const bool pays = slot != nullptr && slot->TryGetRewardData(count) != nullptr;
        if (pays) winners.push_back(&cell->GetNode());
    }
    const engine::Sprite* icon = nullptr;
    if (outcome.Kind == RouletteSpinOutcome::RewardKind::Creature) {
        icon = &services.resources.GetSprite(
            services.unitsData.GetUnitData(outcome.CreatureId).Sprite());
    } else {
        icon = &services.resources.GetSprite(
            services.currencyController.GetCurrencyData(outcome.Amount.Currency).Icon());
    }
    const bool big = outcome.BigMoney || outcome.Kind == RouletteSpinOutcome::RewardKind::Creature;
    // The frame handler does not count this down while the effect plays, and the effect's end sets
    // it again.
    pauseLeft = PauseAfterSpin;
    view->Lights().SetMode(RouletteLights::Mode::Win);
    if (services.sounds != nullptr) {
        services.sounds->PlayWin(big);
        if (outcome.Kind == RouletteSpinOutcome::RewardKind::Coins) services.sounds->PlayCoins();
    }
    view->Vfx().PlayWin(icon, RewardText(outcome, *view), big, std::move(winners));
}

// Builds the pop-up's text: a win of 5 spins reads "+5 " followed by the localized word, coins and
// crystals read "+" and the formatted amount, and a creature has a text without a number. Without
// a localizator the words are empty; without a formatter the plain number is used.
std::string RouletteWindowController::RewardText(const RouletteSpinOutcome& outcome,
                                                 RouletteWindow& view) const {
    const ILocalizator* localizator = view.Services().localizator;
    switch (outcome.Kind) {
        case RouletteSpinOutcome::RewardKind::Creature:
            return localizator != nullptr ? localizator->Text("RouletteWindow_reward_creature")
                                          : std::string();
        case RouletteSpinOutcome::RewardKind::Spins: {
            std::string text = localizator != nullptr
                                   ? localizator->Text("RouletteWindow_reward_spins")
                                   : std::string();
            return "+" + outcome.Amount.Value.ToString() + " " + text;
        }
        case RouletteSpinOutcome::RewardKind::Coins:
        case RouletteSpinOutcome::RewardKind::Crystals: {
            ICurrencyFormater* formater = view.Services().currencyFormater;
            return "+" + (formater != nullptr ? formater->Format(outcome.Amount.Value)
                                              : outcome.Amount.Value.ToString());
        }
        case RouletteSpinOutcome::RewardKind::None:
            break;
    }
    return {};
}

void RouletteWindowController::OnFillHandler(int columnIndex, int slotIndex,
                                             RouletteSlotControl& cell) {
    RouletteWindow* view = View();
    const int offset =
        view != nullptr ? view->Slots().GetColumnSpinningOffsetIndex(columnIndex) : 0;
    // Picks the cells that take the drawn symbol: with an offset of 10 these are slots 1, 11, 21
    // and so on, and the rest get random symbols. An offset of 0, also used when there is no view,
    // is tested first to avoid a division by zero.
    const bool landing = offset > 0 && slotIndex % offset == 1;
    cell.SetSprite(SlotIcon(landing ? resultSlotIds[columnIndex] : machine.RandomSlotId()));
}

const engine::Sprite* RouletteWindowController::SlotIcon(const std::string& id) const {
    auto found = slotIconsDictionary.find(id);
    // An unknown symbol gives null instead of adding an entry to the map.
    return found != slotIconsDictionary.end() ? found->second : nullptr;
}

void RouletteWindowController::RefreshSpins(RouletteWindow& view) {
    const CurrencyData& spinData = services.currencyController.GetCurrencyData(SpinKey);
    // Both the counter and the crystal price follow this reduced number, so a spin won with the
    // last one does not hide the price before the reels stop.
    const BigInteger shown = services.currencyController.SpinCurrency().Value() - spinsNotShown;
    view.SetSpinCount(ToInt(shown), spinData.MaxCount());
    view.SetActiveHardPrice(shown == BigInteger(0));
}

void RouletteWindowController::UpdateRecoverTimeLeft(RouletteWindow& view) {
    const CurrencyData& spinData = services.currencyController.GetCurrencyData(SpinKey);
    const BigInteger spins = services.currencyController.SpinCurrency().Value();
    // At or above the cap there is no next free spin to wait for, so the group is hidden.
    if (!spinData.IsAutoRecoverable() || spins >= BigInteger(spinData.MaxCount())) {
        view.SetActiveRecover(false);
        return;
    }
    const CurrencyState& state = services.currencyController.GetCurrencyState(SpinKey);
    // The interval less the time since the last recovery: 10 minutes with 4 gone leaves 6. If more
    // than the interval has passed, zero is shown instead of a negative time.
    const TimeSpan left = spinData.AutoRecoverableData()->RecoverInterval() -
                          (services.timeProvider.Time() - state.LastRecoverTime());
    view.SetActiveRecover(true);
    view.SetRecoverTime(left.Ticks() > 0 ? left : TimeSpan());
}

void RouletteWindowController::TryClose() {
    RouletteWindow* view = View();
    // A close request made during a spin or its effect is dropped, not queued; during the pause
    // that follows it goes through.
    if (spinning || (view != nullptr && view->Vfx().PlayingVfx())) return;
    Close();
}

}  // namespace game
