#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Synthesises a clip from its authored parameters. A clip is a list of voices mixed together:
//   {"volume": 0.8, "loop": false, "voices": [<voice>, ...]}
// A voice has a waveform ("sine", "square" with "duty", "triangle", "saw", "noise", and the
// drums "kick", "snare", "hat"), "volume", "pan" (-1 left .. 1 right), an "envelope"
// {"attack", "decay", "sustain" (level), "release"} in seconds, optional "vibrato"
// {"rate" Hz, "depth" semitones}, "slide" (semitones over each note), "lowpass" (Hz), and either
//   "notes": [{"at": seconds, "length": seconds, "pitch": "C#5" or "frequency": Hz}, ...]
// or a sequence in beats at a "tempo" (beats per minute, on the clip):
//   "sequence": "C4 E4 G4:2 -:1 | A3:0.5 ...", "beat": 1 (default length of a step)
// where "-" is a rest, ":n" a length in beats, "|" only separates bars, and drum voices take
// "x" for a hit. A looping clip is exactly as long as its sequence, with note tails wrapped to
// its start so that it repeats without a seam.
class SoundSynth final {
public:
    // Interleaved 16-bit samples; throws std::invalid_argument naming `where` and the fault.
    static std::vector<std::int16_t> Render(const nlohmann::json& clip, int sampleRate,
                                            int channels, const std::string& where);
    // Frequency of a note name such as "A4" (440 Hz), "C#5", "Eb3"; 0 when it is not one.
    static double NoteFrequency(std::string_view name);
};

}  // namespace engine
