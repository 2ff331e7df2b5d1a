/*
 * Checks how the settings switches act on music, sounds and vibration. The audio tests run a real
 * manager and player in a headless app: music goes to the device's own channel, while effects and
 * loops borrow sources from the player's pool and return as frames pass. The vibration tests put a
 * counting fake behind the controller.
 */
#include <gtest/gtest.h>

#include "engine/app/App.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/data/AudioData.h"
#include "game/services/AudioManager.h"
#include "game/services/AudioPlayer.h"
#include "game/services/IVibration.h"
#include "game/services/VibrationController.h"
#include "game/states/SettingsStates.h"
#include "support/HeadlessApp.h"
#include "support/RoutineHostComponent.h"

namespace {

game::AudioData ShippedClips() {
    return game::AudioData({"MainTheme", "crack", "merge", "whoosh", "buy", "chestSpin", "reelSpin",
                            "reelStop", "coin", "click", "pop", "newEra"});
}

class AudioManagerTest : public ::testing::Test {
protected:
    // Runs after the members below are built, and before a test asks for a sound.
    AudioManagerTest() { player.Initialize(app.GetScene()); }

    // Declared first and so destroyed last: the host lives in its scene, and the audio manager
    // uses its resources and device.
    engine::App app{testing_support::HeadlessOptions()};
    testing_support::RoutineHostComponent& host =
        app.GetScene().CreateNode("Host").AddComponent<testing_support::RoutineHostComponent>();
    game::SettingsStates settings;
    game::AudioData clips = ShippedClips();
    game::AudioPlayer player{host};
    game::AudioManager audio{clips, app.GetResources(), app.Audio(), settings, player};
};

TEST_F(AudioManagerTest, TheMusicSwitchMutesAndUnmutesTheRunningMusicWithoutRestartingIt) {
    engine::AudioDevice& device = app.Audio();
    // Switched off before the music starts, so the start itself has to read the setting and not
    // wait for a change.
    settings.SetMusicEnabled(false);
    audio.PlayMusic();
    EXPECT_TRUE(device.IsMusicPlaying());
    EXPECT_TRUE(device.MusicMuted()) << "music off at start: it plays muted";
    EXPECT_EQ(player.HandedOutCount(), 0u) << "the music keeps its own channel";
    settings.SetMusicEnabled(true);
    EXPECT_FALSE(device.MusicMuted());
    settings.SetMusicEnabled(false);
    EXPECT_TRUE(device.MusicMuted());
    EXPECT_TRUE(device.IsMusicPlaying());
    settings.SetSoundsEnabled(false);
    settings.SetMusicEnabled(true);
    EXPECT_FALSE(device.MusicMuted()) << "the sounds switch leaves the music alone";
}

TEST_F(AudioManagerTest, TheSoundsSwitchCountsForSoundsStartedAfterIt) {
    engine::SoundSource& loop = audio.StartRouletteSlotsLoop();
    EXPECT_FALSE(loop.Mute());
    settings.SetSoundsEnabled(false);
    EXPECT_FALSE(loop.Mute()) << "a running loop is not silenced";
    engine::SoundSource& next = audio.StartChestSlotsLoop();
    EXPECT_TRUE(next.Mute()) << "the next loop starts muted";
    // The mute is decided when a sound starts. Neither turning the switch off nor turning it back
    // on reaches a source that is already running, so next stays muted.
    settings.SetSoundsEnabled(true);
    EXPECT_TRUE(next.Mute());
}

TEST_F(AudioManagerTest, FinishedSoundsGoBackToThePoolWithinTenFramesAndLoopsOnlyOnceStopped) {
    engine::SoundSource& loop = audio.StartRouletteSlotsLoop();
    audio.PlayButtonClick();
    audio.PlayCreaturesMerge();
    // One loop and two effects, each with a source of its own.
    EXPECT_EQ(player.HandedOutCount(), 3u);
    // Eleven frames are one more than the ten a finished sound may wait for its return.
    app.StepFrames(11);
    EXPECT_EQ(player.HandedOutCount(), 1u) << "the effects ended (no device), the loop plays on";
    loop.Stop();
    app.StepFrames(11);
    EXPECT_EQ(player.HandedOutCount(), 0u);
    // With nothing handed out, a pool that shrinks by exactly one shows that the new sound took a
    // source from it and did not create another.
    const std::size_t pooled = player.PooledCount();
    audio.PlayEggCrack();
    EXPECT_EQ(player.PooledCount(), pooled - 1) << "a pooled source is reused";
}

// The four events share one counter, so a full round that gets through adds 4 and a blocked one
// adds 0.
class CountingVibration final : public game::IVibration {
public:
    void CrackEggVibration() override { ++pulses; }
    void UnitsMergeVibration() override { ++pulses; }
    void OpenBoxVibration() override { ++pulses; }
    void SlotVibration() override { ++pulses; }
    int pulses = 0;
};

TEST(VibrationControllerTest, EveryEventPulsesOnlyWhileVibrationIsOnAndNothingWithoutAVibrator) {
    game::SettingsStates settings;
    CountingVibration device;
    game::VibrationController controller(&device, settings);
    // Takes the interface, so the same round can be sent through either controller.
    const auto all = [](game::IVibration& vibration) {
        vibration.CrackEggVibration();
        vibration.UnitsMergeVibration();
        vibration.OpenBoxVibration();
        vibration.SlotVibration();
    };
    all(controller);
    EXPECT_EQ(device.pulses, 4);
    settings.SetVibrationEnabled(false);
    all(controller);
    EXPECT_EQ(device.pulses, 4);
    // Vibration is on again here, so it is the missing device and not the switch that keeps the
    // second controller quiet.
    settings.SetVibrationEnabled(true);
    game::VibrationController none(nullptr, settings);
    all(none);  // no vibrator: nothing, and no crash
    EXPECT_EQ(device.pulses, 4);
}

}  // namespace
