#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioDevice;

// The sound clips of the game by name. Every resources/Sounds/*.json holds
// {"clips": {"<name>": <clip>, ...}} with names unique across files; a clip is either
// synthesised from parameters (see SoundSynth) or {"file": "Sounds/x.wav"}. A clip is made on
// first use and kept.
class SoundLibrary final {
public:
    SoundLibrary(std::filesystem::path resourcesRoot, AudioDevice* device);
    SoundLibrary(const SoundLibrary&) = delete;
    SoundLibrary& operator=(const SoundLibrary&) = delete;
    ~SoundLibrary();

    // Throws ResourceError naming the clip (and its file and fault).
    const AudioClip& Get(const std::string& name);
    bool Contains(const std::string& name);
    std::vector<std::string> Names();

private:
    struct Definition {
        std::string file;
        nlohmann::json description;
    };

    void LoadIndex();
    std::unique_ptr<AudioClip> Build(const std::string& name, const Definition& definition);

    std::filesystem::path root;
    AudioDevice* device;
    bool indexed = false;
    std::map<std::string, Definition> definitions;
    std::map<std::string, std::unique_ptr<AudioClip>> clips;
};

}  // namespace engine
