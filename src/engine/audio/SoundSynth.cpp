/*
 * Renders a clip description into interleaved 16-bit samples. Render first parses every voice,
 * because the buffer length depends on the last note's end or the longest sequence, then adds note
 * after note into two buffers of doubles, and only at the end limits and interleaves them. Parse
 * errors leave through Fail as std::invalid_argument, prefixed with the place in the clip. Working
 * state lives in locals of each call, so renders on different threads share nothing that changes.
 */
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

namespace engine {

namespace {

constexpr double TwoPi = 6.283185307179586;

enum class Wave { Sine, Square, Triangle, Saw, Noise, Kick, Snare, Hat };

struct Envelope {
    double attack = 0.005;
    double decay = 0.05;
    double sustain = 0.7;
    double release = 0.08;

    // Level at `t` seconds into a note held for `held` seconds.
    double Level(double t, double held) const {
        auto holdLevel = [&](double time) {
            if (time < attack) return attack > 0 ? time / attack : 1.0;
            const double afterAttack = time - attack;
            // A zero decay never reaches the division, since `afterAttack` is at least 0 here.
            if (afterAttack < decay) return 1.0 - (1.0 - sustain) * (afterAttack / decay);
            return sustain;
        };
        if (t < held) return holdLevel(t);
        const double releaseTime = t - held;
        if (releaseTime >= release) return 0;
        // The fall starts from the level reached at the moment of release, not from `sustain`, so
        // a short note does not jump: held for 0.002 s of a 0.005 s attack, it fades from 0.4.
        return holdLevel(held) * (1.0 - releaseTime / std::max(release, 1e-9));
    }
};

// Times are in seconds from the start of the clip. The frequency may be 0 for drums and noise,
// whose samples do not depend on it.
struct Note {
    double at;
    double length;
    double frequency;
    double slideTo = 0;  // Hz reached at the note's end, 0 for none
};

struct Voice {
    Wave wave = Wave::Sine;
    double volume = 1;
    double pan = 0;
    double duty = 0.5;
    Envelope envelope;
    double vibratoRate = 0;
    double vibratoDepth = 0;
    double slide = 0;
    double lowpass = 0;
    std::vector<Note> notes;
};

// Being noreturn lets functions such as ParseWave end in a call to it without returning a value.
[[noreturn]] void Fail(const std::string& where, const std::string& problem) {
    throw std::invalid_argument(where + ": " + problem);
}

// The key must be looked for first: operator[] on a const object requires that it exists. A key
// that is present but null is an error, not a request for the fallback.
double Number(const nlohmann::json& object, const char* key, double fallback,
              const std::string& where) {
    if (!object.contains(key)) return fallback;
    if (!object[key].is_number()) Fail(where, std::string("\"") + key + "\" must be a number");
    return object[key].get<double>();
}

std::string Text(const nlohmann::json& object, const char* key, const std::string& fallback,
                 const std::string& where) {
    if (!object.contains(key)) return fallback;
    if (!object[key].is_string()) Fail(where, std::string("\"") + key + "\" must be a string");
    return object[key].get<std::string>();
}

// A time or a length: a number that is not negative.
double Duration(const nlohmann::json& object, const char* key, double fallback,
                const std::string& where) {
    const double value = Number(object, key, fallback, where);
    if (value < 0) Fail(where, std::string("\"") + key + "\" must not be negative");
    return value;
}

bool Flag(const nlohmann::json& object, const char* key, const std::string& where) {
    if (!object.contains(key)) return false;
    if (!object[key].is_boolean())
        Fail(where, std::string("\"") + key + "\" must be true or false");
    return object[key].get<bool>();
}

Wave ParseWave(const std::string& name, const std::string& where) {
    static const std::pair<const char*, Wave> waves[] = {
        {"sine", Wave::Sine},   {"square", Wave::Square}, {"triangle", Wave::Triangle},
        {"saw", Wave::Saw},     {"noise", Wave::Noise},   {"kick", Wave::Kick},
        {"snare", Wave::Snare}, {"hat", Wave::Hat}};
    for (const auto& [text, wave] : waves) {
        if (name == text) return wave;
    }
    Fail(where, "unknown wave \"" + name + "\"");
}

bool IsDrum(Wave wave) { return wave == Wave::Kick || wave == Wave::Snare || wave == Wave::Hat; }

// Walks the steps separated by spaces while `time` adds up their lengths. At 0.5 s per beat and a
// default of 1 beat, "C4 E4:2 -:1" gives notes at 0 s for 0.5 s and at 0.5 s for 1 s, and a
// `lengthSeconds` of 2, because the closing rest counts too.
std::vector<Note> ParseSequence(const std::string& sequence, double secondsPerBeat, double beat,
                                bool drum, const std::string& where, double& lengthSeconds) {
    std::vector<Note> notes;
    double time = 0;
    std::size_t start = 0;
    while (start < sequence.size()) {
        while (start < sequence.size() && sequence[start] == ' ') ++start;
        if (start >= sequence.size()) break;
        std::size_t end = sequence.find(' ', start);
        if (end == std::string::npos) end = sequence.size();
        const std::string token = sequence.substr(start, end - start);
        start = end;
        if (token == "|") continue;
        std::string name = token;
        double beats = beat;
        const std::size_t colon = token.find(':');
        if (colon != std::string::npos) {
            name = token.substr(0, colon);
            try {
                beats = std::stod(token.substr(colon + 1));
            } catch (const std::exception&) {
                Fail(where, "bad length in step \"" + token + "\"");
            }
            // Written as a negation so that NaN, which std::stod accepts as text, is refused as
            // well.
            if (!(beats >= 0)) Fail(where, "a negative length in step \"" + token + "\"");
        }
        const double seconds = beats * secondsPerBeat;
        if (name != "-") {
            double frequency = 0;
            if (drum) {
                if (name != "x")
                    Fail(where, "a drum step is \"x\" or \"-\", not \"" + token + "\"");
            } else {
                frequency = SoundSynth::NoteFrequency(name);
                if (frequency <= 0) Fail(where, "\"" + name + "\" is not a note");
            }
            notes.push_back({time, seconds, frequency, 0});
        }
        // Rests move the time on too; they only add no note.
        time += seconds;
    }
    lengthSeconds = time;
    return notes;
}

// `sequenceLength` is written only for a "sequence". A voice with "notes", which win when both are
// given, leaves the caller's value alone and so has no say in the loop length.
Voice ParseVoice(const nlohmann::json& json, double secondsPerBeat, const std::string& where,
                 double& sequenceLength) {
    if (!json.is_object()) Fail(where, "a voice must be an object");
    Voice voice;
    voice.wave = ParseWave(Text(json, "wave", "sine", where), where);
    voice.volume = Number(json, "volume", 1, where);
    voice.pan = std::clamp(Number(json, "pan", 0, where), -1.0, 1.0);
    // Kept off 0 and 1, where a square wave would be constant and make no tone.
    voice.duty = std::clamp(Number(json, "duty", 0.5, where), 0.05, 0.95);
    voice.slide = Number(json, "slide", 0, where);
    voice.lowpass = Number(json, "lowpass", 0, where);
    // Drum hits carry their own decay in Drum, so only the release counts for them, as part of the
    // tail. Set before the JSON is read, so that an authored envelope replaces single values.
    if (IsDrum(voice.wave)) voice.envelope = {0.001, 0.0, 1.0, 0.02};
    if (json.contains("envelope")) {
        const nlohmann::json& e = json["envelope"];
        voice.envelope.attack = Duration(e, "attack", voice.envelope.attack, where);
        voice.envelope.decay = Duration(e, "decay", voice.envelope.decay, where);
        voice.envelope.sustain = Number(e, "sustain", voice.envelope.sustain, where);
        voice.envelope.release = Duration(e, "release", voice.envelope.release, where);
    }
    if (json.contains("vibrato")) {
        voice.vibratoRate = Number(json["vibrato"], "rate", 0, where);
        voice.vibratoDepth = Number(json["vibrato"], "depth", 0, where);
    }
    if (json.contains("notes")) {
        if (!json["notes"].is_array()) Fail(where, "\"notes\" must be a list");
        for (const auto& note : json["notes"]) {
            const double at = Duration(note, "at", 0, where);
            const double length = Duration(note, "length", 0.1, where);
            double frequency = Number(note, "frequency", 0, where);
            if (note.contains("pitch"))
                frequency = SoundSynth::NoteFrequency(Text(note, "pitch", "", where));
            // An unknown pitch name yields frequency 0 and is caught here for voices that need
            // one.
            const bool pitched = !IsDrum(voice.wave) && voice.wave != Wave::Noise;
            if (frequency <= 0 && pitched) Fail(where, "a note needs a \"pitch\" or \"frequency\"");
            voice.notes.push_back({at, length, frequency, Number(note, "slideTo", 0, where)});
        }
    } else if (json.contains("sequence")) {
        // Zero seconds per beat is how Render passes on a tempo that is missing or not positive.
        if (secondsPerBeat <= 0) Fail(where, "a sequence needs a \"tempo\" on the clip");
        voice.notes = ParseSequence(Text(json, "sequence", "", where), secondsPerBeat,
                                    Duration(json, "beat", 1, where), IsDrum(voice.wave), where,
                                    sequenceLength);
    } else {
        Fail(where, "a voice needs \"notes\" or a \"sequence\"");
    }
    return voice;
}

// One sample of a drum hit at `t` seconds after its start.
double Drum(Wave wave, double t, std::minstd_rand& noise) {
    std::uniform_real_distribution<double> white(-1.0, 1.0);
    switch (wave) {
        case Wave::Kick: {
            // Pitch falls from 160 Hz to 50 Hz; the phase is its integral.
            const double phase = TwoPi * (50 * t + 110 * (1 - std::exp(-t * 30)) / 30);
            // The pitch is 50 + 110 * exp(-30t): 160 Hz at the start and about 55 Hz after 0.1 s.
            // The loudness falls to about 3% by 0.4 s, the tail Render grants a drum.
            return std::sin(phase) * std::exp(-t * 9);
        }
        case Wave::Snare:
            return (white(noise) * 0.7 + std::sin(TwoPi * 190 * t) * 0.3) * std::exp(-t * 22);
        case Wave::Hat:
            return white(noise) * std::exp(-t * 60);
        default:
            return 0;
    }
}

}  // namespace

// Reads a letter, an optional # or b, and a signed octave, and counts semitones from A4, number
// 69. "C#5" is 6 * 12 + 1 = 73, four above A4, so about 554.4 Hz. "Cb4" gives 59, the same as B3.
// A name without octave digits, such as "C#" or "C-", returns 0.
double SoundSynth::NoteFrequency(std::string_view name) {
    if (name.size() < 2) return 0;
    static const int semitoneOf[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    const char letter = name[0];
    if (letter < 'A' || letter > 'G') return 0;
    int semitone = semitoneOf[letter - 'A'];
    std::size_t index = 1;
    if (name[index] == '#') {
        ++semitone;
        ++index;
    } else if (name[index] == 'b') {
        --semitone;
        ++index;
    }
    if (index >= name.size()) return 0;
    int octave = 0;
    bool negative = false;
    if (name[index] == '-') {
        negative = true;
        ++index;
    }
    if (index >= name.size()) return 0;
    for (; index < name.size(); ++index) {
        if (name[index] < '0' || name[index] > '9') return 0;
        octave = octave * 10 + (name[index] - '0');
    }
    if (negative) octave = -octave;
    const int midi = (octave + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::vector<std::int16_t> SoundSynth::Render(const nlohmann::json& clip, int sampleRate,
                                             int channels, const std::string& where) {
    if (!clip.is_object() || !clip.contains("voices") || !clip["voices"].is_array()) {
        Fail(where, "a clip needs a list of \"voices\"");
    }
    const bool loop = Flag(clip, "loop", where);
    const double tempo = Number(clip, "tempo", 0, where);
    const double secondsPerBeat = tempo > 0 ? 60.0 / tempo : 0;
    const double clipVolume = Number(clip, "volume", 1, where);

    std::vector<Voice> voices;
    double loopLength = 0;
    double end = 0;
    for (std::size_t i = 0; i < clip["voices"].size(); ++i) {
        double sequenceLength = 0;
        voices.push_back(ParseVoice(clip["voices"][i], secondsPerBeat,
                                    where + " voice " + std::to_string(i), sequenceLength));
        loopLength = std::max(loopLength, sequenceLength);
        for (const Note& note : voices.back().notes) {
            // This tail must agree with the one used when mixing below, or the last notes would be
            // cut short.
            end = std::max(end, note.at + note.length + voices.back().envelope.release +
                                    (IsDrum(voices.back().wave) ? 0.4 : 0.0));
        }
    }
    // A loop takes the longest sequence; shorter ones play once within it and are not repeated.
    // Voices of 4 and 8 beats at tempo 120 give 4 s. Without a sequence, a loop ends where its
    // last note's tail does.
    const double length = loop && loopLength > 0 ? loopLength : end;
    // Ten minutes of samples is already 200 MB of mixing buffers; a longer clip is a typo.
    constexpr double MaxClipSeconds = 600;
    // The negation also refuses infinity and NaN before the conversion to a frame count, which
    // would be undefined for them.
    if (!(length <= MaxClipSeconds)) {
        Fail(where, "the clip lasts " + std::to_string(length) + " s, longer than the " +
                        std::to_string(static_cast<int>(MaxClipSeconds)) + " s a clip may last");
    }
    const std::size_t frames = static_cast<std::size_t>(std::ceil(length * sampleRate));
    if (frames == 0) Fail(where, "the clip is empty");
    std::vector<double> left(frames, 0.0);
    std::vector<double> right(frames, 0.0);
    // The fixed seed makes a clip's noise repeatable. Notes draw from one generator in turn, so
    // reordering voices changes the noise of later ones.
    std::minstd_rand noise(12345);
    std::uniform_real_distribution<double> white(-1.0, 1.0);

    for (const Voice& voice : voices) {
        // The centre plays at full volume on both sides, and panning only lowers the far side: pan
        // 0.5 gives left 0.5 and right 1 times the volume.
        const double leftGain = voice.volume * std::min(1.0, 1.0 - voice.pan);
        const double rightGain = voice.volume * std::min(1.0, 1.0 + voice.pan);
        for (const Note& note : voice.notes) {
            const double tail = voice.envelope.release + (IsDrum(voice.wave) ? 0.4 : 0.0);
            const std::size_t first = static_cast<std::size_t>(note.at * sampleRate);
            const std::size_t count = static_cast<std::size_t>((note.length + tail) * sampleRate);
            double phase = 0;
            double filtered = 0;
            // Coefficient of a one-pole low-pass filter: 1000 Hz at 44100 Hz gives about 0.133.
            // With 1 the filter passes each value unchanged.
            const double alpha =
                voice.lowpass > 0 ? 1.0 - std::exp(-TwoPi * voice.lowpass / sampleRate) : 1.0;
            for (std::size_t k = 0; k < count; ++k) {
                const double t = static_cast<double>(k) / sampleRate;
                double value = 0;
                if (IsDrum(voice.wave)) {
                    value = Drum(voice.wave, t, noise);
                    if (t > note.length + tail) break;
                } else {
                    const double level = voice.envelope.Level(t, note.length);
                    // The level is also 0 at the start of an attack, so the time must be checked
                    // too or the note would end on its first sample.
                    if (level <= 0 && t > note.length) break;
                    double frequency = note.frequency;
                    // Slides move evenly in pitch, not in Hz: from 220 to 880 Hz the halfway point
                    // is 440. Progress stops at 1, so the release stays on the final pitch.
                    // "slideTo" takes precedence over the voice's "slide".
                    if (note.slideTo > 0 && note.length > 0) {
                        const double progress = std::min(t / note.length, 1.0);
                        frequency =
                            note.frequency * std::pow(note.slideTo / note.frequency, progress);
                    } else if (voice.slide != 0 && note.length > 0) {
                        frequency *=
                            std::pow(2.0, voice.slide * std::min(t / note.length, 1.0) / 12.0);
                    }
                    if (voice.vibratoDepth != 0) {
                        frequency *=
                            std::pow(2.0, voice.vibratoDepth *
                                              std::sin(TwoPi * voice.vibratoRate * t) / 12.0);
                    }
                    // The phase is accumulated, not computed from `t`, so a changing frequency
                    // bends the wave without jumps. It is kept in 0 to 1, the range the wave
                    // shapes below expect.
                    phase += frequency / sampleRate;
                    phase -= std::floor(phase);
                    switch (voice.wave) {
                        case Wave::Sine:
                            value = std::sin(TwoPi * phase);
                            break;
                        case Wave::Square:
                            value = phase < voice.duty ? 0.6 : -0.6;
                            break;
                        case Wave::Triangle:
                            // Runs from 1 at phase 0 through 0 at 0.25 to -1 at 0.5 and back.
                            value = 4.0 * std::fabs(phase - 0.5) - 1.0;
                            break;
                        case Wave::Saw:
                            value = (2.0 * phase - 1.0) * 0.6;
                            break;
                        case Wave::Noise:
                            value = white(noise);
                            break;
                        default:
                            break;
                    }
                    value *= level;
                }
                filtered += alpha * (value - filtered);
                std::size_t frame = first + k;
                // In a loop of 176400 frames, a tail reaching frame 176500 is added to frame 100.
                // Without a loop the later frames lie outside too, so the note ends.
                if (frame >= frames) {
                    if (!loop) break;
                    frame %= frames;
                }
                left[frame] += filtered * leftGain;
                right[frame] += filtered * rightGain;
            }
        }
    }

    std::vector<std::int16_t> samples(frames * static_cast<std::size_t>(channels));
    auto toSample = [&](double value) {
        // tanh stays within -1 and 1, so the result fits 16 bits however many voices add up: a sum
        // of 1 becomes 24371.
        const double shaped = std::tanh(value * clipVolume);  // soft limit instead of clipping
        return static_cast<std::int16_t>(std::lround(shaped * 32000.0));
    };
    for (std::size_t frame = 0; frame < frames; ++frame) {
        if (channels == 1) {
            samples[frame] = toSample((left[frame] + right[frame]) * 0.5);
        } else {
            samples[frame * channels] = toSample(left[frame]);
            samples[frame * channels + 1] = toSample(right[frame]);
            // Outputs beyond stereo get sound on the first two channels only.
            for (int c = 2; c < channels; ++c) samples[frame * channels + c] = 0;
        }
    }
    return samples;
}

}  // namespace engine
