/*
 * Checks the path of a sound from its JSON description through synthesis to playback. The first
 * tests call SoundSynth directly with small clips, mostly at low sample rates, so that lengths can
 * be worked out by hand and bad clips are seen to be refused with a useful message. The later ones
 * start a headless app to go through the shipped clips, to see when samples are made and to play
 * on SDL's dummy device.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/app/App.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/SoundSource.h"
#include "engine/audio/SoundSynth.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessApp.h"

namespace {

TEST(SoundSynthTest, NoteNamesGiveEqualTemperedFrequencies) {
    struct Case {
        const char* name;
        double hertz;
    };
    // Each semitone is a factor of 2^(1/12) from A4 = 440: C4 lies nine below, so 440 * 2^(-9/12)
    // = 261.626. A sharp and the flat of the next note give the same value. An unknown letter, a
    // missing octave or trailing text gives 0 and no exception.
    const Case cases[] = {{"A4", 440.0},    {"A5", 880.0},   {"C4", 261.626}, {"C#4", 277.183},
                          {"Db4", 277.183}, {"E6", 1318.51}, {"B-1", 15.434}, {"H4", 0},
                          {"A", 0},         {"C#", 0},       {"A4x", 0}};
    for (const Case& c : cases) {
        EXPECT_NEAR(engine::SoundSynth::NoteFrequency(c.name), c.hertz, 0.01) << c.name;
    }
}

TEST(SoundSynthTest, ALoopLastsExactlyItsSequenceAndEffectsEndAfterTheirRelease) {
    // Both voices last 4 beats, 1 + 1 + 2 and 1 + 3. The release of 0.5 must not lengthen the
    // loop, or it would drift from its beat on each round.
    const auto loop = nlohmann::json::parse(R"({"loop": true, "tempo": 120, "voices": [
        {"wave": "triangle", "sequence": "C4 E4 G4:2", "envelope": {"release": 0.5}},
        {"wave": "kick", "sequence": "x -:3"}]})");
    const auto samples = engine::SoundSynth::Render(loop, 8000, 2, "test");
    // The size counts each channel separately: 2 seconds at 8000 per second in 2 channels are
    // 32000 values.
    EXPECT_EQ(samples.size(), 2u * 8000 * 2) << "4 beats at 120 per minute: 2 seconds";

    const auto effect =
        nlohmann::json::parse(R"({"voices": [{"wave": "square", "envelope": {"release": 0.1},
        "notes": [{"at": 0.1, "length": 0.2, "pitch": "A4"}]}]})");
    const auto burst = engine::SoundSynth::Render(effect, 8000, 1, "test");
    EXPECT_EQ(burst.size(), 3200u) << "0.1 s wait, 0.2 s note, 0.1 s release";
    EXPECT_EQ(burst[100], 0) << "silent before the note";
    int loud = 0;
    // The note covers samples 800 to 2400, from 0.1 s to 0.3 s at 8000 per second. Counting starts
    // at 900 to leave out its onset, and more than 1000 of the 1500 samples must be loud.
    for (std::size_t i = 900; i < 2400; ++i) loud += std::abs(burst[i]) > 3000 ? 1 : 0;
    EXPECT_GT(loud, 1000) << "sounding during the note";

    const auto broken =
        nlohmann::json::parse(R"({"voices": [{"wave": "sine", "notes": [{"at": 0}]}]})");
    EXPECT_THROW(engine::SoundSynth::Render(broken, 8000, 1, "Sounds/X.json: /clips/x"),
                 std::invalid_argument);

    // A note far too long is refused naming the clip, before any sample is made.
    for (const char* length : {"1e12", "1e308"}) {
        // The length is spliced in as text so that the parser reads the number itself. 1e308 is
        // near the largest double, and multiplying it by the sample rate would overflow to
        // infinity, so the limit has to hold for such values too.
        const auto endless = nlohmann::json::parse(
            std::string(R"({"voices": [{"wave": "sine", "notes": [{"at": 0, "length": )") + length +
            R"(, "pitch": "A4"}]}]})");
        try {
            engine::SoundSynth::Render(endless, 44100, 2, "Sounds/X.json: /clips/x");
            // Reached only if Render returned, which means the clip was accepted.
            ADD_FAILURE() << length;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find("Sounds/X.json: /clips/x"), std::string::npos)
                << error.what();
            EXPECT_NE(std::string(error.what()).find("longer than the 600 s"), std::string::npos)
                << error.what();
        }
    }
}

TEST(SoundSynthTest, AFieldOfTheWrongTypeOrANegativeTimeIsRefusedNamingTheClipAndTheField) {
    struct Case {
        const char* clip;
        const char* field;
    };
    // Each clip has one bad field, whose name is looked for with its quotes. The last case has its
    // negative length inside a sequence, so there the message must quote the note itself.
    const Case cases[] = {
        {R"({"voices": [{"wave": 5, "sequence": "x"}]})", "\"wave\""},
        {R"({"loop": 1, "voices": [{"wave": "kick", "sequence": "x"}]})", "\"loop\""},
        {R"({"tempo": 60, "voices": [{"wave": "kick", "sequence": 3}]})", "\"sequence\""},
        {R"({"voices": [{"notes": [{"pitch": 440}]}]})", "\"pitch\""},
        {R"({"voices": [{"notes": 7}]})", "\"notes\""},
        {R"({"voices": [{"notes": [{"at": 0, "length": -4, "frequency": 99}]}]})", "\"length\""},
        {R"({"voices": [{"envelope": {"release": -1}, "notes": [{"pitch": "A4"}]}]})",
         "\"release\""},
        {R"({"tempo": 60, "voices": [{"sequence": "A4:-2"}]})", "A4:-2"},
    };
    for (const Case& c : cases) {
        try {
            engine::SoundSynth::Render(nlohmann::json::parse(c.clip), 800, 1,
                                       "Sounds/X.json: /clips/x");
            ADD_FAILURE() << c.clip;
        } catch (const std::invalid_argument& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("Sounds/X.json: /clips/x"), std::string::npos) << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
        }
    }
}

TEST(SoundSynthTest, EveryShippedClipBuildsAndIsAudible) {
    engine::App app(testing_support::HeadlessOptions());
    engine::SoundLibrary& sounds = app.GetResources().Sounds();
    for (const char* required : {"coin", "pop", "merge", "click", "whoosh", "MainTheme"}) {
        EXPECT_TRUE(sounds.Contains(required)) << required;
    }
    // Going through Names() covers each clip in the library, so a newly added one is checked
    // without a change here.
    for (const std::string& name : sounds.Names()) {
        const engine::AudioClip& clip = sounds.Get(name);
        EXPECT_GT(clip.DurationSeconds(), 0.02) << name;
        EXPECT_GT(clip.Peak(), 0.1f) << name;
        EXPECT_LT(clip.Peak(), 1.0f) << name << " is limited, not clipped";
    }
    EXPECT_TRUE(sounds.Get("MainTheme").IsLoop());
}

TEST(SoundSynthTest, WithoutASoundDeviceAClipIsSynthesisedOnlyWhenItsSamplesAreAsked) {
    engine::App app(testing_support::HeadlessOptions());
    ASSERT_FALSE(app.Audio().IsOpen());
    const engine::AudioClip& theme = app.GetResources().GetAudioClip("MainTheme");
    app.Audio().PlayMusic(theme);
    // HasSamples is asked before Samples(), because the latter makes the samples and would hide
    // that playing had already made them.
    EXPECT_FALSE(theme.HasSamples()) << "playing without a device needs no samples";
    EXPECT_GT(theme.Samples().size(), 44100u) << "asked, they are made";
    EXPECT_TRUE(theme.HasSamples());
}

TEST(SoundSynthTest, ASoundSourcePlaysOnTheDummyDevice) {
    engine::AppOptions options = testing_support::HeadlessOptions();
    // Audio has to be asked for: with the plain headless options the device stays closed, as the
    // test above asserts.
    options.audio = true;
    engine::App app(options);
    ASSERT_TRUE(app.Audio().IsOpen()) << "the dummy driver opens in headless runs";
    engine::SoundSource& source =
        app.GetScene().CreateNode("Speaker").AddComponent<engine::SoundSource>();
    source.SetClip(&app.GetResources().GetAudioClip("whoosh"));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    source.SetLoop(true);
    source.SetMute(true);
    source.Play();
    EXPECT_TRUE(source.IsPlaying()) << "muted still plays";
    // No Stop() is called here; switching the node off must end the playback by itself.
    source.GetNode().SetActive(false);
    EXPECT_FALSE(source.IsPlaying()) << "stops when disabled";
    // Music is played by the device and not by the source, so it starts although the source's node
    // is inactive.
    app.Audio().PlayMusic(app.GetResources().GetAudioClip("MainTheme"));
    EXPECT_TRUE(app.Audio().IsMusicPlaying());
}

}  // namespace
