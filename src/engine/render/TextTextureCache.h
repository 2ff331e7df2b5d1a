#pragma once

#include <cstdint>
#include <memory>
#include <string>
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
    struct Entry {
        std::shared_ptr<Texture> texture;
        std::uint64_t lastUsed = 0;
    };

    std::shared_ptr<Texture> Render(Font& font, const std::string& text, const Style& style);

    GraphicsDevice& device;
    std::size_t capacity;
    std::unordered_map<std::string, Entry> entries;
    std::uint64_t frame = 0;
    std::uint64_t renders = 0;
};

}  // namespace engine
