/*
 * Turns the slot machine's sound events into calls on the audio manager. The start, tick and win
 * clips are looked up once in the constructor, while the reel stop and the coins go through calls
 * of the manager's own.
 */
#include "game/roulette/RouletteSounds.h"

#include "engine/resources/Resources.h"
#include "game/services/AudioManager.h"

namespace game {

// The clips are kept as references, so the resources and the audio manager must outlive this
// object.
RouletteSounds::RouletteSounds(AudioManager& audioManager, engine::Resources& resources)
    : audioManager(audioManager),
      start(resources.GetAudioClip("roulette_start")),
      tick(resources.GetAudioClip("roulette_tick")),
      win(resources.GetAudioClip("roulette_win")),
      jackpot(resources.GetAudioClip("roulette_jackpot")) {}

void RouletteSounds::PlaySpinStart() { audioManager.PlaySound(start, false); }

void RouletteSounds::PlaySlotTick() { audioManager.PlaySound(tick, false); }

void RouletteSounds::PlaySlotStop() { audioManager.PlayRouletteSlotStop(); }

void RouletteSounds::PlayWin(bool big) { audioManager.PlaySound(big ? jackpot : win, false); }

void RouletteSounds::PlayCoins() { audioManager.PlayRouletteCoinsReward(); }

}  // namespace game
