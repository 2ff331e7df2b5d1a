#include "engine/render/Painter.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Mathf.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Straight-alpha "over" of a row on an opaque target, red and blue in one word and green in
// another; branch-free so that the compiler can vectorise it.
void BlendRow(const std::uint32_t* __restrict source, std::uint32_t* __restrict destination,
              int count) {
    for (int i = 0; i < count; ++i) {
        const std::uint32_t texel = source[i];
        const std::uint32_t alpha = texel >> 24;
        const std::uint32_t keep = 255 - alpha;
        const std::uint32_t under = destination[i];
        std::uint32_t rb =
            (texel & 0x00FF00FFu) * alpha + (under & 0x00FF00FFu) * keep + 0x00800080u;
        rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
        std::uint32_t g =
            (texel & 0x0000FF00u) * alpha + (under & 0x0000FF00u) * keep + 0x00008000u;
        g = ((g + ((g >> 8) & 0x0000FF00u)) >> 8) & 0x0000FF00u;
        destination[i] = 0xFF000000u | rb | g;
    }
}

// The same with the texels tinted first (colour and alpha multiplied in).
void BlendRowTinted(const std::uint32_t* __restrict source, std::uint32_t* __restrict destination,
                    int count, std::uint32_t tintR, std::uint32_t tintG, std::uint32_t tintB,
                    std::uint32_t tintA) {
    for (int i = 0; i < count; ++i) {
        const std::uint32_t texel = source[i];
        const std::uint32_t alpha = ((texel >> 24) * tintA + 128) * 257 >> 16;
        const std::uint32_t red = (((texel >> 16) & 0xFF) * tintR + 128) * 257 >> 16;
        const std::uint32_t green = (((texel >> 8) & 0xFF) * tintG + 128) * 257 >> 16;
        const std::uint32_t blue = ((texel & 0xFF) * tintB + 128) * 257 >> 16;
        const std::uint32_t keep = 255 - alpha;
        const std::uint32_t under = destination[i];
        std::uint32_t rb =
            ((red << 16) | blue) * alpha + (under & 0x00FF00FFu) * keep + 0x00800080u;
        rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
        std::uint32_t g = (green << 8) * alpha + (under & 0x0000FF00u) * keep + 0x00008000u;
        g = ((g + ((g >> 8) & 0x0000FF00u)) >> 8) & 0x0000FF00u;
        destination[i] = 0xFF000000u | rb | g;
    }
}

}  // namespace

Painter::Painter(GraphicsDevice& device) : device(device) {}

int Painter::Width() const { return device.Width(); }

int Painter::Height() const { return device.Height(); }

void Painter::DrawQuad(const Texture& texture, const Sprite::PixelRect& source,
                       const Affine2& toPixels, const Rect& local, Color color) {
    if (color.a <= 0.002f || source.width <= 0 || source.height <= 0) return;
    const Vector2 center = toPixels.TransformPoint(local.Center());
    const Vector2 xAxis = toPixels.TransformVector({local.width, 0});
    const Vector2 yAxis = toPixels.TransformVector({0, -local.height});  // the picture's down
    const float width = xAxis.Length();
    const float height = yAxis.Length();
    if (width < 0.01f || height < 0.01f) return;
    const float reach = 0.5f * (width + height);
    if (center.x + reach < 0 || center.y + reach < 0 || center.x - reach > device.Width() ||
        center.y - reach > device.Height()) {
        return;
    }
    const bool mirrored = Vector2::Cross(xAxis, yAxis) < 0;
    const Vector2 drawnX = mirrored ? -xAxis : xAxis;
    const float angle = std::atan2(drawnX.y, drawnX.x) * Mathf::Rad2Deg;

    SDL_Texture* handle = texture.Get();
    SDL_SetTextureColorMod(handle, color.R8(), color.G8(), color.B8());
    SDL_SetTextureAlphaMod(handle, color.A8());
    SDL_SetTextureBlendMode(
        handle, texture.IsOpaque() && color.A8() == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_Rect from{source.x, source.y, source.width, source.height};
    if (!mirrored && std::fabs(angle) < 0.01f) {
        // Edges rounded to whole pixels, so that touching quads (nine-slice parts) meet exactly.
        const int left = static_cast<int>(std::lround(center.x - width * 0.5f));
        const int top = static_cast<int>(std::lround(center.y - height * 0.5f));
        const int right = static_cast<int>(std::lround(center.x + width * 0.5f));
        const int bottom = static_cast<int>(std::lround(center.y + height * 0.5f));
        if (right <= left || bottom <= top) return;
        const SDL_Rect to{left, top, right - left, bottom - top};
        if (device.Target() != nullptr && texture.HasPixels() && to.w == from.w && to.h == from.h) {
            BlitDirect(texture, from, to, color);
            ++quadsDrawn;
            return;
        }
        SDL_RenderCopy(device.Renderer(), handle, &from, &to);
        rendererPending = true;
    } else {
        const SDL_FRect to{center.x - width * 0.5f, center.y - height * 0.5f, width, height};
        SDL_RenderCopyExF(device.Renderer(), handle, &from, &to, angle, nullptr,
                          mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        rendererPending = true;
    }
    ++quadsDrawn;
}

void Painter::DrawSprite(const Sprite& sprite, const Affine2& toPixels, Color color, bool flipX,
                         bool flipY) {
    const Affine2 matrix =
        (flipX || flipY)
            ? toPixels * Affine2::FromTRS({0, 0}, 0, {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f})
            : toPixels;
    DrawQuad(sprite.GetTexture(), sprite.Region(), matrix, sprite.LocalBounds(), color);
}

void Painter::DrawSliced(const Sprite& sprite, const Affine2& toPixels, const Rect& local,
                         Color color) {
    const Sprite::Border& border = sprite.GetBorder();
    if (border.IsEmpty()) {
        DrawQuad(sprite.GetTexture(), sprite.Region(), toPixels, local, color);
        return;
    }
    const Sprite::PixelRect& region = sprite.Region();
    const float unit = 1.0f / sprite.PixelsPerUnit();
    float left = border.left * unit;
    float right = border.right * unit;
    float bottom = border.bottom * unit;
    float top = border.top * unit;
    const float width = std::fabs(local.width);
    const float height = std::fabs(local.height);
    if (left + right > width && left + right > 0) {
        const float shrink = width / (left + right);
        left *= shrink;
        right *= shrink;
    }
    if (bottom + top > height && bottom + top > 0) {
        const float shrink = height / (bottom + top);
        bottom *= shrink;
        top *= shrink;
    }
    const float xs[4] = {local.x, local.x + left, local.XMax() - right, local.XMax()};
    const float ys[4] = {local.YMax(), local.YMax() - top, local.y + bottom, local.y};  // top down
    const int sx[4] = {0, border.left, region.width - border.right, region.width};
    const int sy[4] = {0, border.top, region.height - border.bottom, region.height};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const float pieceWidth = xs[column + 1] - xs[column];
            const float pieceHeight = ys[row] - ys[row + 1];
            const int sourceWidth = sx[column + 1] - sx[column];
            const int sourceHeight = sy[row + 1] - sy[row];
            if (pieceWidth <= 0 || pieceHeight <= 0 || sourceWidth <= 0 || sourceHeight <= 0)
                continue;
            DrawQuad(sprite.GetTexture(),
                     {region.x + sx[column], region.y + sy[row], sourceWidth, sourceHeight},
                     toPixels, {xs[column], ys[row + 1], pieceWidth, pieceHeight}, color);
        }
    }
}

void Painter::FillRect(const Rect& pixels, Color color) {
    if (color.a <= 0.002f) return;
    SDL_SetRenderDrawColor(device.Renderer(), color.R8(), color.G8(), color.B8(), color.A8());
    const SDL_FRect rect{pixels.x, pixels.y, pixels.width, pixels.height};
    SDL_RenderFillRectF(device.Renderer(), &rect);
    rendererPending = true;
}

void Painter::BlitDirect(const Texture& texture, const SDL_Rect& from, const SDL_Rect& to,
                         Color color) {
    if (rendererPending) {
        SDL_RenderFlush(device.Renderer());
        rendererPending = false;
    }
    SDL_Surface& target = *device.Target();
    SDL_Rect area{0, 0, target.w, target.h};
    if (!clips.empty()) SDL_IntersectRect(&area, &clips.back(), &area);
    SDL_Rect visible;
    if (SDL_IntersectRect(&area, &to, &visible) != SDL_TRUE) return;
    const std::uint32_t tintR = color.R8();
    const std::uint32_t tintG = color.G8();
    const std::uint32_t tintB = color.B8();
    const std::uint32_t tintA = color.A8();
    const bool plain = tintR == 255 && tintG == 255 && tintB == 255 && tintA == 255;
    const bool copy = plain && texture.IsOpaque();
    for (int y = visible.y; y < visible.y + visible.h; ++y) {
        const int sourceY = from.y + (y - to.y);
        const Texture::Span span = texture.VisibleSpan(sourceY);
        const int firstX = std::max(visible.x, to.x + (span.begin - from.x));
        const int lastX = std::min(visible.x + visible.w, to.x + (span.end - from.x));
        if (firstX >= lastX) continue;
        const std::uint32_t* source = texture.Row(sourceY) + from.x + (firstX - to.x);
        auto* destination = reinterpret_cast<std::uint32_t*>(
                                static_cast<std::uint8_t*>(target.pixels) + y * target.pitch) +
                            firstX;
        const int count = lastX - firstX;
        if (copy) {
            std::copy(source, source + count, destination);
            continue;
        }
        if (plain) {
            BlendRow(source, destination, count);
        } else {
            BlendRowTinted(source, destination, count, tintR, tintG, tintB, tintA);
        }
    }
}

void Painter::PushClip(const SDL_Rect& pixels) {
    SDL_Rect clip = pixels;
    if (!clips.empty()) {
        SDL_Rect intersection;
        if (SDL_IntersectRect(&clips.back(), &pixels, &intersection) == SDL_TRUE) {
            clip = intersection;
        } else {
            clip = {0, 0, 0, 0};
        }
    }
    clips.push_back(clip);
    ApplyClip();
}

void Painter::PopClip() {
    if (!clips.empty()) clips.pop_back();
    ApplyClip();
}

void Painter::ApplyClip() {
    if (clips.empty()) {
        SDL_RenderSetClipRect(device.Renderer(), nullptr);
    } else if (clips.back().w <= 0 || clips.back().h <= 0) {
        // An empty clip: SDL treats a zero rectangle as no clip, so clip to a pixel off-screen.
        const SDL_Rect nowhere{-2, -2, 1, 1};
        SDL_RenderSetClipRect(device.Renderer(), &nowhere);
    } else {
        SDL_RenderSetClipRect(device.Renderer(), &clips.back());
    }
}

}  // namespace engine
