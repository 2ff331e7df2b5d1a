/*
 * Runs the opened chest through three phases: Ready, Spinning and Won. The view asks for slot
 * contents by index, and the draws are kept in a map that the refill after a language change and
 * the final stop both read, so the reward granted is the one the slot displayed. The button starts
 * the spin in Ready and closes the window in Won. The view reports the stop through SpinningEnded,
 * which is where the reward is converted and applied.
 */
#include "game/ads/FlyingChestWindowController.h"

#include <spdlog/spdlog.h>

#include "engine/audio/SoundSource.h"
#include "engine/scene/Node.h"
#include "engine/ui/InfiniteScrollList.h"
#include "game/ads/FlyingChestSlotControl.h"
#include "game/ads/PossibleRewardLooks.h"
#include "game/data/RandomUtils.h"
#include "game/foundation/Random.h"
#include "game/localization/ILocalizator.h"
#include "game/services/AudioManager.h"
#include "game/world/IRewardApplier.h"
#include "game/world/PlanetController.h"
#include "game/world/PossibleRewardToRewardConverter.h"
#include "game/world/RewardBase.h"

namespace game {

namespace {
constexpr const char* SpinKey = "ChestWindow_spin";
constexpr const char* OkKey = "Common_ok";
}  // namespace

FlyingChestWindowController::FlyingChestWindowController(Services services)
    : DialogWindowControllerBase(services.cancelStack), services(services) {}

void FlyingChestWindowController::InternalConnectView(FlyingChestWindow& view) {
    DialogWindowControllerBase::InternalConnectView(view);
    // Draws and reward of an earlier connection are dropped before the fill handler is attached,
    // so the first slot asked for already draws into an empty map.
    possibleRewardsDictionary.clear();
    currentReward.reset();
    phase = Phase::Ready;
    filled = view.OnFillSlot.Subscribe(
        [this, &view](int index, FlyingChestSlotControl& slot) { FillSlot(view, index, slot); });
    clicked = view.ButtonClicked.Subscribe([this, &view] { ButtonClicked(view); });
    ended = view.SpinningEnded.Subscribe([this, &view](int index) { SpinningEnded(view, index); });
    languageChanged = view.LanguageChanged.Subscribe([this, &view] { ShowTexts(view); });
    view.SetButton(view.Services().localizator->Text(SpinKey), true);
}

// Refills just the slots in sight; the others get their text in the current language when the
// strip next asks for them. Stored indexes are not drawn again, so the rewards on display stay the
// same.
void FlyingChestWindowController::ShowTexts(FlyingChestWindow& view) {
    for (const engine::InfiniteScrollList::Item& item : view.Strip().VisibleItems())
        if (auto* slot = item.node->GetComponent<FlyingChestSlotControl>())
            FillSlot(view, item.index, *slot);
    // Won reads OK and Ready reads spin, both clickable; while Spinning the caption stays spin and
    // the button stays inert.
    view.SetButton(view.Services().localizator->Text(phase == Phase::Won ? OkKey : SpinKey),
                   phase != Phase::Spinning);
}

void FlyingChestWindowController::InternalDisconnectView(FlyingChestWindow& view) {
    // A window that goes away in mid-spin never gets to SpinningEnded, so the loop has to be
    // stopped here as well.
    StopLoopSound();
    filled.Reset();
    clicked.Reset();
    ended.Reset();
    languageChanged.Reset();
    possibleRewardsDictionary.clear();
    currentReward.reset();
    DialogWindowControllerBase::InternalDisconnectView(view);
}

void FlyingChestWindowController::FillSlot(FlyingChestWindow& view, int index,
                                           FlyingChestSlotControl& slot) {
    // The strip reuses slot objects, so the reward belongs to the index and not to the object:
    // scrolling back to index 7 shows what 7 drew the first time.
    auto stored = possibleRewardsDictionary.find(index);
    if (stored == possibleRewardsDictionary.end()) {
        const int drawn =
            RandomUtils::GetRandomRewardIndex(Model().PossibleRewards, services.random);
        // A negative index means nothing could be drawn. The slot is left as it was and nothing is
        // stored, so a later fill of the same index tries again.
        if (drawn < 0) {
            spdlog::error("The flying chest has no reward to draw for slot {}", index);
            return;
        }
        stored =
            possibleRewardsDictionary.emplace(index, Model().PossibleRewards[drawn].Reward).first;
    }
    const RewardLook look =
        services.looks.Look(*stored->second, *Model().Planet, *view.Services().localizator,
                            *view.Services().currencyFormater);
    slot.Setup(look.sprite, look.text);
}

void FlyingChestWindowController::ButtonClicked(FlyingChestWindow& view) {
    if (phase == Phase::Won) {
        Close();
        return;
    }
    // A click that arrives while the strip is turning is ignored, so one chest gives one spin.
    if (phase != Phase::Ready) return;
    phase = Phase::Spinning;
    clicked.Reset();  // the button stops listening until the strip has stopped
    view.SetButton(view.Services().localizator->Text(SpinKey), false);
    if (services.audioManager != nullptr) loopSound = &services.audioManager->StartChestSlotsLoop();
    const engine::Vector2 speed = view.SpinningSpeed();
    // The speed is drawn between the view's authored minimum (x) and maximum (y), and it decides
    // how far the strip glides. The reward follows from the stop and is not chosen beforehand.
    view.StartSpinning(services.random.Range(speed.x, speed.y));
}

void FlyingChestWindowController::SpinningEnded(FlyingChestWindow& view, int index) {
    StopLoopSound();
    if (services.audioManager != nullptr) services.audioManager->PlayRouletteSlotStop();
    // Set even when the slot turns out to have no reward: the back key does not close this window,
    // so the button must reach the phase in which it does.
    phase = Phase::Won;
    const auto stored = possibleRewardsDictionary.find(index);
    if (stored == possibleRewardsDictionary.end()) {
        spdlog::error("The flying chest stopped on slot {}, which shows no reward", index);
    } else {
        PlanetController& planet = *Model().Planet;
        currentReward = services.converter.Convert(*stored->second, planet);
        // Credited and saved the moment it is won, whatever happens to the window afterwards.
        services.rewardApplier.ApplyReward(*currentReward, planet);
    }
    view.SetButton(view.Services().localizator->Text(OkKey), true);
    clicked = view.ButtonClicked.Subscribe([this, &view] { ButtonClicked(view); });
}

// Called at the stop and again on disconnect; clearing the pointer makes the second call do
// nothing. The sound is only borrowed from the audio manager.
void FlyingChestWindowController::StopLoopSound() {
    if (loopSound == nullptr) return;
    loopSound->Stop();
    loopSound = nullptr;
}

}  // namespace game
