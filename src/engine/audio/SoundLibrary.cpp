/*
 * Reads the sound definitions under the resources root and turns them into clips on request.
 * Look-ups go through one index, read from disk at the first need, and Get passes a definition on
 * to Build, which either loads an audio file or sets up synthesis. The device decides the sample
 * format and whether synthesis starts at once or waits. Index and clip cache are plain members
 * without a lock, so calls must not overlap.
 */
#include "engine/audio/SoundLibrary.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <fstream>
#include <future>
#include <stdexcept>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundSynth.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/ResourcePath.h"

namespace engine {

SoundLibrary::SoundLibrary(std::filesystem::path resourcesRoot, AudioDevice* device)
    : root(std::move(resourcesRoot)), device(device) {}

SoundLibrary::~SoundLibrary() = default;

// An exception leaves `indexed` false, so the next look-up reads the folder again. A missing
// Sounds folder is no error: it gives an empty index, which is kept.
void SoundLibrary::LoadIndex() {
    if (indexed) return;
    const std::filesystem::path folder = root / "Sounds";
    std::vector<std::filesystem::path> files;
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.is_regular_file() && entry.path().extension() == ".json")
                files.push_back(entry.path());
        }
    }
    // Directory order is unspecified. Sorting fixes which file is reported: when a.json and b.json
    // define the same clip, the error always belongs to b.json.
    std::sort(files.begin(), files.end());
    // Filled apart and kept only once every file read: a file that fails leaves no half index
    // behind for a later look-up to trip over.
    std::map<std::string, Definition> found;
    for (const auto& file : files) {
        const std::string shortName = "Sounds/" + file.filename().string();
        std::ifstream stream(file);
        nlohmann::json document;
        try {
            document = nlohmann::json::parse(stream);
        } catch (const nlohmann::json::exception& parseError) {
            throw ResourceError(
                shortName, "Sound file " + file.string() + " is not JSON: " + parseError.what());
        }
        if (!document.is_object() || !document.contains("clips") ||
            !document["clips"].is_object()) {
            throw ResourceError(shortName,
                                "Sound file " + file.string() + ": expected {\"clips\": {...}}");
        }
        for (const auto& [name, description] : document["clips"].items()) {
            const auto existing = found.find(name);
            if (existing != found.end()) {
                throw ResourceError(shortName, "Sound clip \"" + name + "\" is defined in both " +
                                                   existing->second.file + " and " + shortName);
            }
            found.emplace(name, Definition{shortName, description});
        }
    }
    definitions = std::move(found);
    indexed = true;
}

// Looks only at the index, so true means the clip is defined, not that its file or parameters are
// valid.
bool SoundLibrary::Contains(const std::string& name) {
    LoadIndex();
    return definitions.contains(name);
}

std::vector<std::string> SoundLibrary::Names() {
    LoadIndex();
    std::vector<std::string> names;
    for (const auto& entry : definitions) names.push_back(entry.first);
    return names;
}

const AudioClip& SoundLibrary::Get(const std::string& name) {
    const auto cached = clips.find(name);
    if (cached != clips.end()) return *cached->second;
    LoadIndex();
    const auto found = definitions.find(name);
    if (found == definitions.end()) {
        throw ResourceError("Sounds/" + name, "Sound clip not found: \"" + name +
                                                  "\" (no resources/Sounds/*.json defines it)");
    }
    auto& slot = clips[name];
    slot = Build(name, found->second);
    return *slot;
}

std::unique_ptr<AudioClip> SoundLibrary::Build(const std::string& name,
                                               const Definition& definition) {
    const std::string where = definition.file + ": /clips/" + name;
    // Samples must match the opened output. Without one, 44100 Hz stereo stands in so that
    // synthesis still has a format to work in.
    const int sampleRate = device != nullptr && device->IsOpen() ? device->SampleRate() : 44100;
    const int channels = device != nullptr && device->IsOpen() ? device->OutputChannels() : 2;
    if (definition.description.is_object() && definition.description.contains("file")) {
        if (!definition.description["file"].is_string())
            throw ResourceError(definition.file, where + ": \"file\" must be a string");
        const std::filesystem::path path =
            root / ResourcePath::Checked(definition.description["file"].get<std::string>(), "");
        // Mix_LoadWAV needs opened audio, so here the clip gets no chunk. The existence check
        // still lets a silent run report a wrong path.
        if (device == nullptr || !device->IsOpen()) {
            if (!std::filesystem::exists(path))
                throw ResourceError(definition.file, where + ": no file " + path.string());
            return std::make_unique<AudioClip>(name, nullptr, sampleRate, channels);
        }
        Mix_Chunk* chunk = Mix_LoadWAV(path.string().c_str());
        if (chunk == nullptr) {
            throw ResourceError(definition.file,
                                where + ": cannot read " + path.string() + ": " + Mix_GetError());
        }
        return std::make_unique<AudioClip>(name, chunk, sampleRate, channels);
    }
    if (!definition.description.is_object())
        throw ResourceError(definition.file, where + ": expected an object");
    // Checked before the task is made, so a bad "loop" fails in the caller. Faults that Render
    // finds surface only when the future is read.
    const nlohmann::json* loop =
        definition.description.contains("loop") ? &definition.description["loop"] : nullptr;
    if (loop != nullptr && !loop->is_boolean())
        throw ResourceError(definition.file, where + ": \"loop\" must be true or false");
        // Synthesis is most of the start's work: with a device it runs on a worker while the game
        // starts, without one (headless, sound off) only when something asks for the samples. The
        // browser build has no threads: there a clip is made when it is first asked for.
#ifdef __EMSCRIPTEN__
    const bool open = false;
#else
    const bool open = device != nullptr && device->IsOpen();
#endif
    // Everything is captured by value because the task may run after this call has returned.
    // Exceptions thrown inside are stored in the future, so they are turned into ResourceError
    // here, while the file name is at hand.
    auto synthesise = [description = definition.description, file = definition.file, where,
                       sampleRate, channels] {
        try {
            return SoundSynth::Render(description, sampleRate, channels, where);
        } catch (const std::invalid_argument& error) {
            throw ResourceError(file, error.what());
        } catch (const nlohmann::json::exception& error) {
            throw ResourceError(file, where + ": " + error.what());
        }
    };
    // A deferred task runs on the thread that first waits for the result, an async one on its own
    // thread. The test for null must come before the read of `loop`.
    return std::make_unique<AudioClip>(
        name, std::async(open ? std::launch::async : std::launch::deferred, std::move(synthesise)),
        sampleRate, channels, loop != nullptr && loop->get<bool>());
}

}  // namespace engine
