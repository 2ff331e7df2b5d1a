#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Color.h"

namespace engine {

class Font;
class GraphicsDevice;
class Texture;

// Rendered texts, kept as textures so that a label is rendered once and not every frame.
// Plain text is rendered white and tinted when drawn; outlined text bakes both colours.
// Entries not used for a while are dropped once the cache holds more than its capacity.
class TextTextureCache final {
public:
    enum class Align { Left, Center, Right };

    struct Style {
        int wrapWidth = 0;  // pixels; 0 for one line
        Align align = Align::Left;
        int outlineWidth = 0;  // pixels
        Color fill = Color::White();
        Color outline = Color::Black();
        // Pixels the rendered text is resampled to, as it is drawn (both above zero); 0 keeps
        // the font's own size. Drawing at that size then needs no scaling on every frame.
        int drawnWidth = 0;
        int drawnHeight = 0;
    };

    explicit TextTextureCache(GraphicsDevice& device, std::size_t capacity = 512);
    TextTextureCache(const TextTextureCache&) = delete;
    TextTextureCache& operator=(const TextTextureCache&) = delete;
    ~TextTextureCache();

    // The texture of the text, or null for empty text; rendering failures are logged once.
    const Texture* Get(Font& font, const std::string& text, const Style& style);
    const Texture* Get(Font& font, const std::string& text);
    // Called once per frame by the app: ages the entries and trims the cache.
    void EndFrame();
    std::size_t Size() const { return entries.size(); }
    std::uint64_t RenderCount() const { return renders; }

private:
    // What tells two rendered texts apart. A lookup views the caller's strings, so that finding
    // a text allocates nothing; a stored key views the strings its entry owns.
    struct Key {
        std::string_view family;
        int pixelSize = 0;
        int wrapWidth = 0;
        Align align = Align::Left;
        int outlineWidth = 0;
        std::uint32_t fill = 0;     // RGBA bytes, only for outlined text
        std::uint32_t outline = 0;  // likewise
        int drawnWidth = 0;
        int drawnHeight = 0;
        std::string_view text;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        std::string family;
        std::string text;
        std::shared_ptr<Texture> texture;
        std::uint64_t lastUsed = 0;
    };

    static Key MakeKey(const Font& font, std::string_view text, const Style& style);
    std::shared_ptr<Texture> Render(Font& font, const std::string& text, const Style& style);

    GraphicsDevice& device;
    std::size_t capacity;
    std::unordered_map<Key, std::unique_ptr<Entry>, KeyHash> entries;
    std::uint64_t frame = 0;
    std::uint64_t renders = 0;
};

}  // namespace engine
