/*
 * Turns text into textures with SDL_ttf and reuses them while the text, font and style stay the
 * same. Get looks up a key made of views and, on a miss, has Render draw the text and stores the
 * result in an entry that owns its strings. Get stamps the entry with the frame counter, which
 * EndFrame advances and uses to find entries to drop.
 */
#include "engine/render/TextTextureCache.h"

#include <SDL2/SDL_ttf.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <vector>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/SurfacePtr.h"
#include "engine/render/Texture.h"
#include "engine/resources/Font.h"

namespace engine {

namespace {
constexpr std::uint64_t KeepFrames = 300;

int ToTtfAlign(TextTextureCache::Align align) {
    switch (align) {
        case TextTextureCache::Align::Center:
            return TTF_WRAPPED_ALIGN_CENTER;
        case TextTextureCache::Align::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        default:
            return TTF_WRAPPED_ALIGN_LEFT;
    }
}
}  // namespace

TextTextureCache::TextTextureCache(GraphicsDevice& device, std::size_t capacity)
    : device(device), capacity(capacity) {}

TextTextureCache::~TextTextureCache() = default;

const Texture* TextTextureCache::Get(Font& font, const std::string& text) {
    return Get(font, text, Style{});
}

// Hashes every field that Key compares. Each mix also depends on the hash so far, so swapping the
// values of two fields normally changes the result.
std::size_t TextTextureCache::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<std::string_view>{}(key.text);
    auto mix = [&hash](std::size_t value) {
        hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    };
    mix(std::hash<std::string_view>{}(key.family));
    mix(static_cast<std::size_t>(key.pixelSize));
    mix(static_cast<std::size_t>(key.wrapWidth));
    mix(static_cast<std::size_t>(key.align));
    mix(static_cast<std::size_t>(key.outlineWidth));
    // Mixed one by one: size_t is 32 bits in the browser build, too narrow to pair them.
    mix(static_cast<std::size_t>(key.fill));
    mix(static_cast<std::size_t>(key.outline));
    mix(static_cast<std::size_t>(key.drawnWidth));
    mix(static_cast<std::size_t>(static_cast<std::uint32_t>(key.drawnHeight)));
    return hash;
}

// The key views the font's family and the caller's text, so it is usable just while both live.
TextTextureCache::Key TextTextureCache::MakeKey(const Font& font, std::string_view text,
                                                const Style& style) {
    Key key;
    key.family = font.Family();
    key.pixelSize = font.PixelSize();
    key.wrapWidth = style.wrapWidth;
    key.align = style.align;
    if (style.outlineWidth > 0) {
        // Plain text is rendered white whatever its colour; only outlined text bakes colours.
        auto bytes = [](Color color) {
            // Opaque red becomes 0xFF0000FF. Widening to 32 bits first keeps the shift by 24 out
            // of the sign bit of int.
            return std::uint32_t{color.R8()} << 24 | std::uint32_t{color.G8()} << 16 |
                   std::uint32_t{color.B8()} << 8 | color.A8();
        };
        key.outlineWidth = style.outlineWidth;
        key.fill = bytes(style.fill);
        key.outline = bytes(style.outline);
    }
    // One dimension alone counts as none, matching the test in Render, so such a style shares the
    // unscaled text's entry.
    if (style.drawnWidth > 0 && style.drawnHeight > 0) {
        key.drawnWidth = style.drawnWidth;
        key.drawnHeight = style.drawnHeight;
    }
    key.text = text;
    return key;
}

const Texture* TextTextureCache::Get(Font& font, const std::string& text, const Style& style) {
    if (text.empty()) return nullptr;
    auto found = entries.find(MakeKey(font, text, style));
    if (found == entries.end()) {
        auto entry = std::make_unique<Entry>();
        entry->family = font.Family();
        entry->text = text;
        // A null texture is stored as well, so a failing text is not rendered and logged again on
        // the next frame.
        entry->texture = Render(font, text, style);
        // The stored key must view the entry's own strings, since the caller's may be gone by the
        // next lookup. The entry sits on the heap, so these views survive a rehash of the map.
        Key key = MakeKey(font, entry->text, style);
        key.family = entry->family;
        found = entries.emplace(key, std::move(entry)).first;
    }
    found->second->lastUsed = frame;
    return found->second->texture.get();
}

std::shared_ptr<Texture> TextTextureCache::Render(Font& font, const std::string& text,
                                                  const Style& style) {
    ++renders;
    TTF_Font* ttf = font.Get();
    // The font is shared between texts and remembers its alignment, so it is set before each
    // rendering.
    TTF_SetFontWrappedAlign(ttf, ToTtfAlign(style.align));
    auto renderWith = [&](Color color) -> SDL_Surface* {
        const SDL_Color sdlColor{color.R8(), color.G8(), color.B8(), 255};
        return style.wrapWidth > 0
                   ? TTF_RenderUTF8_Blended_Wrapped(ttf, text.c_str(), sdlColor,
                                                    static_cast<Uint32>(style.wrapWidth))
                   : TTF_RenderUTF8_Blended(ttf, text.c_str(), sdlColor);
    };
    SurfacePtr surface;
    if (style.outlineWidth > 0) {
        TTF_SetFontOutline(ttf, style.outlineWidth);
        SurfacePtr outline(renderWith(style.outline));
        // Back to zero for the fill below and for later texts in this font.
        TTF_SetFontOutline(ttf, 0);
        SurfacePtr fill(renderWith(style.fill));
        if (outline && fill) {
            // An outline of 2 makes the outlined picture 2 pixels larger on each side, so the fill
            // goes at (2, 2).
            SDL_Rect at{style.outlineWidth, style.outlineWidth, fill->w, fill->h};
            SDL_SetSurfaceBlendMode(fill.get(), SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(fill.get(), nullptr, outline.get(), &at);
            surface = std::move(outline);
        }
    } else {
        surface.reset(renderWith(Color::White()));
    }
    if (!surface) {
        spdlog::error("Cannot render the text \"{}\" in {} {}px: {}", text, font.Family(),
                      font.PixelSize(), TTF_GetError());
        return nullptr;
    }
    if (style.drawnWidth > 0 && style.drawnHeight > 0 &&
        (style.drawnWidth != surface->w || style.drawnHeight != surface->h)) {
        // Resampled as the renderer scales a picture drawn at another size (linear filtering).
        SurfacePtr source(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        // SDL_SoftStretchLinear needs both surfaces in the same 32-bit format.
        SurfacePtr resized(SDL_CreateRGBSurfaceWithFormat(0, style.drawnWidth, style.drawnHeight,
                                                          32, SDL_PIXELFORMAT_ARGB8888));
        if (!source || !resized ||
            SDL_SoftStretchLinear(source.get(), nullptr, resized.get(), nullptr) != 0) {
            spdlog::error("Cannot resize the text \"{}\" to {}x{}: {}", text, style.drawnWidth,
                          style.drawnHeight, SDL_GetError());
            return nullptr;
        }
        surface = std::move(resized);
    }
    return device.CreateTexture(*surface);
}

void TextTextureCache::EndFrame() {
    ++frame;
    if (entries.size() <= capacity) return;
    for (auto it = entries.begin(); it != entries.end();) {
        // An entry last used in frame 100 goes at frame 401. More recent ones stay even if the
        // cache is still over capacity.
        if (frame - it->second->lastUsed > KeepFrames) {
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
