#pragma once

#include <vector>

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

namespace engine {
class AudioClip;
class Node;
class Scene;
class SoundSource;
}  // namespace engine

namespace game {

class IRoutineHost;

// Plays clips on a small pool of sound sources kept under the scene object "AudioController".
// A source is handed out per play; every ten frames the ones that stopped playing go back to
// the pool (a loop only once its owner stops it).
class AudioPlayer final {
public:
    explicit AudioPlayer(IRoutineHost& routineHost);
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    // Makes the holder and the source template in the scene and starts the recycling.
    void Initialize(engine::Scene& scene);
    // A playing source with the clip; muted sources still play (and still count as playing).
    engine::SoundSource& PlayAudio(const engine::AudioClip& clip, bool loop, bool muted);

    std::size_t HandedOutCount() const { return handedOut.size(); }
    std::size_t PooledCount() const { return pooled.size(); }

private:
    engine::Routine Recycle();
    void RecycleFinished();
    engine::SoundSource& TakeSource();

    IRoutineHost& routineHost;
    engine::Node* holder = nullptr;
    std::vector<engine::SoundSource*> pooled;
    std::vector<engine::SoundSource*> handedOut;
    std::vector<engine::SoundSource*> audioForRemove;
    engine::RoutineHandle recycling;
};

}  // namespace game
