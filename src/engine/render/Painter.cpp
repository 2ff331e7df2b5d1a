#include "engine/render/Painter.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Texture.h"

namespace engine {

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
    SDL_SetTextureBlendMode(handle, texture.IsOpaque() && color.A8() == 255 ? SDL_BLENDMODE_NONE
                                                                            : SDL_BLENDMODE_BLEND);
    const SDL_Rect from{source.x, source.y, source.width, source.height};
    if (!mirrored && std::fabs(angle) < 0.01f) {
        // Edges rounded to whole pixels, so that touching quads (nine-slice parts) meet exactly.
        const int left = static_cast<int>(std::lround(center.x - width * 0.5f));
        const int top = static_cast<int>(std::lround(center.y - height * 0.5f));
        const int right = static_cast<int>(std::lround(center.x + width * 0.5f));
        const int bottom = static_cast<int>(std::lround(center.y + height * 0.5f));
        if (right <= left || bottom <= top) return;
        const SDL_Rect to{left, top, right - left, bottom - top};
        SDL_RenderCopy(device.Renderer(), handle, &from, &to);
    } else {
        const SDL_FRect to{center.x - width * 0.5f, center.y - height * 0.5f, width, height};
        SDL_RenderCopyExF(device.Renderer(), handle, &from, &to, angle, nullptr,
                          mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
    ++quadsDrawn;
}

void Painter::DrawSprite(const Sprite& sprite, const Affine2& toPixels, Color color, bool flipX,
                         bool flipY) {
    const Affine2 matrix = (flipX || flipY)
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
            if (pieceWidth <= 0 || pieceHeight <= 0 || sourceWidth <= 0 || sourceHeight <= 0) continue;
            DrawQuad(sprite.GetTexture(),
                     {region.x + sx[column], region.y + sy[row], sourceWidth, sourceHeight}, toPixels,
                     {xs[column], ys[row + 1], pieceWidth, pieceHeight}, color);
        }
    }
}

void Painter::FillRect(const Rect& pixels, Color color) {
    if (color.a <= 0.002f) return;
    SDL_SetRenderDrawColor(device.Renderer(), color.R8(), color.G8(), color.B8(), color.A8());
    const SDL_FRect rect{pixels.x, pixels.y, pixels.width, pixels.height};
    SDL_RenderFillRectF(device.Renderer(), &rect);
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
