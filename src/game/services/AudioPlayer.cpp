/*
 * Plays clips on reusable sound sources that move between two lists, pooled and handedOut.
 * TakeSource reuses a pooled source or creates one under the holder node, so Initialize must run
 * before PlayAudio. A routine takes back sources that have stopped, so a caller should use its
 * reference only while its sound plays.
 */
#include "game/services/AudioPlayer.h"

#include <algorithm>

#include "engine/audio/SoundSource.h"
#include "engine/routines/NextFrame.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/core/IRoutineHost.h"

namespace game {

namespace {
constexpr int RecycleEveryFrames = 10;
constexpr int PrePooledSources = 4;
}  // namespace

AudioPlayer::AudioPlayer(IRoutineHost& routineHost) : routineHost(routineHost) {}

AudioPlayer::~AudioPlayer() {
    // The routine works on this object's lists, so it must not outlive it.
    if (recycling.IsRunning()) routineHost.StopRoutine(recycling);
}

void AudioPlayer::Initialize(engine::Scene& scene) {
    holder = &scene.CreateNode("AudioController", nullptr);
    for (int i = 0; i < PrePooledSources; ++i) pooled.push_back(&TakeSource());
    handedOut.clear();
    recycling = routineHost.StartRoutine(Recycle());
}

engine::SoundSource& AudioPlayer::TakeSource() {
    if (!pooled.empty()) {
        engine::SoundSource* source = pooled.back();
        pooled.pop_back();
        handedOut.push_back(source);
        return *source;
    }
    engine::Node& node = holder->CreateChild("AudioPlayer");
    engine::SoundSource& source = node.AddComponent<engine::SoundSource>();
    handedOut.push_back(&source);
    return source;
}

engine::SoundSource& AudioPlayer::PlayAudio(const engine::AudioClip& clip, bool loop, bool muted) {
    engine::SoundSource& source = TakeSource();
    source.SetClip(&clip);
    source.SetLoop(loop);
    source.SetMute(muted);
    source.Play();
    return source;
}

void AudioPlayer::RecycleFinished() {
    audioForRemove.clear();
    // Stopped sources are collected first because erasing from handedOut inside this loop would
    // invalidate its iterators.
    for (engine::SoundSource* source : handedOut)
        if (!source->IsPlaying()) audioForRemove.push_back(source);
    for (engine::SoundSource* source : audioForRemove) {
        handedOut.erase(std::find(handedOut.begin(), handedOut.end(), source));
        source->SetClip(nullptr);
        pooled.push_back(source);
    }
}

engine::Routine AudioPlayer::Recycle() {
    for (;;) {
        RecycleFinished();
        // The check runs once every 10 frames, so a source that has just stopped may stay handed
        // out for about that long.
        for (int frame = 0; frame < RecycleEveryFrames; ++frame) co_await engine::NextFrame{};
    }
}

}  // namespace game
