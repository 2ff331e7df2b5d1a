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

const Texture* TextTextureCache::Get(Font& font, const std::string& text, const Style& style) {
    if (text.empty()) return nullptr;
    std::string key = font.Family();
    key += '\x1f';
    key += std::to_string(font.PixelSize());
    key += '\x1f';
    key += std::to_string(style.wrapWidth) + ':' + std::to_string(static_cast<int>(style.align));
    if (style.outlineWidth > 0) {
        key +=
            ':' + std::to_string(style.outlineWidth) + style.fill.ToHex() + style.outline.ToHex();
    }
    key += '\x1f';
    key += text;
    auto found = entries.find(key);
    if (found == entries.end()) {
        std::shared_ptr<Texture> texture = Render(font, text, style);
        found = entries.emplace(std::move(key), Entry{std::move(texture), frame}).first;
    }
    found->second.lastUsed = frame;
    return found->second.texture.get();
}

std::shared_ptr<Texture> TextTextureCache::Render(Font& font, const std::string& text,
                                                  const Style& style) {
    ++renders;
    TTF_Font* ttf = font.Get();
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
        TTF_SetFontOutline(ttf, 0);
        SurfacePtr fill(renderWith(style.fill));
        if (outline && fill) {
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
    return device.CreateTexture(*surface);
}

void TextTextureCache::EndFrame() {
    ++frame;
    if (entries.size() <= capacity) return;
    for (auto it = entries.begin(); it != entries.end();) {
        if (frame - it->second.lastUsed > KeepFrames) {
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
