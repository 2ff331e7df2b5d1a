#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/FontLibrary.h"
#include "engine/resources/SpriteLibrary.h"

namespace engine {

class AudioClip;
class AudioDevice;
class GraphicsDevice;
class SoundLibrary;
class Template;

// Everything authored, by resource path, loaded once and cached. Paths are relative to the
// resources folder and have no extension: "Database" is Database.json, "GUI/LoaderWindow" is
// GUI/LoaderWindow.json. A missing or broken resource throws ResourceError naming the path (and
// the file and the fault). Sprites, fonts and sound clips are found by name (see SpriteLibrary,
// FontLibrary, SoundLibrary).
class Resources final {
public:
    // Graphics and audio may be missing for resources that only read data. Throws
    // ResourceError when the folder does not exist.
    Resources(std::filesystem::path root, GraphicsDevice* graphics, AudioDevice* audio);
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;
    ~Resources();

    const std::filesystem::path& Root() const { return root; }
    // Whether the JSON resource exists.
    bool Exists(std::string_view path) const;
    // Every JSON resource path under a folder ("" for all), sorted.
    std::vector<std::string> JsonPaths(std::string_view folder = "") const;

    std::shared_ptr<const nlohmann::json> LoadJson(std::string_view path);
    const Template& LoadTemplate(std::string_view path);
    const Sprite& GetSprite(std::string_view name) { return sprites.Get(std::string(name)); }
    bool HasSprite(std::string_view name) { return sprites.Contains(std::string(name)); }
    Font& GetFont(std::string_view family, int pixelSize) {
        return fonts.Get(std::string(family), pixelSize);
    }
    const AudioClip& GetAudioClip(std::string_view name);
    SpriteLibrary& Sprites() { return sprites; }
    // Queues for warming up (SpriteLibrary::WarmUp) every sprite a JSON resource names under a
    // "sprite" key, at any depth (a window's or an object's template). One that cannot be read
    // is said and left out.
    void QueueSpritesNamedIn(std::string_view path);
    FontLibrary& Fonts() { return fonts; }
    SoundLibrary& Sounds();

    // The drawing order of a named sorting layer from resources/SortingLayers.json
    // ({"layers": ["Background", "Default", "Field", ...]}, back to front); "Default" is 0.
    int SortingLayerValue(std::string_view name);

    // Drops cached JSON texts that nobody holds any more.
    void UnloadUnused();
    // Forgets every JSON text and template read so far, so the next use reads the file again
    // (the authored data changed on disk). Whatever holds a template from before must be gone.
    void ForgetDocuments();

private:
    std::filesystem::path FileOf(std::string_view path) const;

    std::filesystem::path root;
    FontLibrary fonts;
    SpriteLibrary sprites;
    std::unique_ptr<SoundLibrary> sounds;
    std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> jsonCache;
    std::map<std::string, std::unique_ptr<Template>, std::less<>> templates;
    std::map<std::string, int, std::less<>> sortingLayers;
    bool sortingLayersLoaded = false;
};

}  // namespace engine
