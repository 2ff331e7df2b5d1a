#include "engine/render/GraphicsDevice.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <spdlog/spdlog.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

namespace {

// Whether a graphics processor can draw the window. Where SDL's render driver is chosen by
// hand (SDL_RENDER_DRIVER) SDL decides. On a desktop Linux with no graphics device node, an
// OpenGL renderer would be a rasteriser on the processor: several times slower than the
// painter drawing what changed into the window's pixels, and a large library in memory.
bool HasGraphicsProcessor() {
#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (chosen != nullptr && *chosen != '\0') return true;
    std::error_code error;
    return std::filesystem::exists("/dev/dri", error);
#else
    return true;
#endif
}

}  // namespace

GraphicsDevice::GraphicsDevice(const GraphicsOptions& options) {
    if (options.width <= 0 || options.height <= 0 || options.width > MaxSide ||
        options.height > MaxSide) {
        throw std::invalid_argument("Window size must be 1 to " + std::to_string(MaxSide) +
                                    " on each side, got " + std::to_string(options.width) + "x" +
                                    std::to_string(options.height));
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (options.headless) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32,
                                                              SDL_PIXELFORMAT_ARGB8888);
        if (surface == nullptr) {
            throw std::runtime_error(std::string("Cannot create the off-screen surface: ") +
                                     SDL_GetError());
        }
        target.reset(surface);
        renderer = SDL_CreateSoftwareRenderer(surface);
        if (renderer == nullptr) {
            throw std::runtime_error(std::string("Cannot create the software renderer: ") +
                                     SDL_GetError());
        }
    } else {
        const bool graphicsProcessor = HasGraphicsProcessor();
        // Without one, the window's pixels are the system's own (X11's shared memory), not a
        // texture of an OpenGL renderer drawn on the processor.
        if (!graphicsProcessor) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (window == nullptr) {
            throw std::runtime_error(std::string("Cannot open the window: ") + SDL_GetError() +
                                     " (run with --headless where there is no display)");
        }
        if (graphicsProcessor) {
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
            if (renderer == nullptr)
                spdlog::warn("No accelerated renderer ({}); drawing in software", SDL_GetError());
        } else {
            spdlog::info("No graphics processor: the window is drawn in software");
        }
        if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (renderer == nullptr) {
            SDL_DestroyWindow(window);
            throw std::runtime_error(std::string("Cannot create a renderer: ") + SDL_GetError());
        }
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    softwareWindow = window != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 &&
                     (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    const SDL_Surface* drawn = Target();
    const bool redFirst = drawn != nullptr && (drawn->format->format == SDL_PIXELFORMAT_ABGR8888 ||
                                               drawn->format->format == SDL_PIXELFORMAT_BGR888);
    texelFormat = redFirst ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_ARGB8888;
    RefreshSize();
}

SDL_Surface* GraphicsDevice::Target() const {
    if (target) return target.get();
    if (!softwareWindow) return nullptr;
    // The software renderer draws into the window's surface, which a resize replaces.
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) return nullptr;
    // Four bytes a pixel with the alpha (or nothing) last, as the painter blends.
    const Uint32 format = surface->format->format;
    // The two 888 formats also take four bytes a pixel, with the top one unused, so an alpha of
    // 255 written there changes nothing. Any other layout gives null, which sends drawing through
    // the SDL renderer.
    const bool blended = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888 ||
                         format == SDL_PIXELFORMAT_ABGR8888 || format == SDL_PIXELFORMAT_BGR888;
    return blended ? surface : nullptr;
}

GraphicsDevice::~GraphicsDevice() {
    // The renderer goes before what it draws into: the window on the next line, or the headless
    // surface, which is freed later with the `target` member.
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
}

bool GraphicsDevice::RefreshSize() {
    int w = 0;
    int h = 0;
    // A failed query or an empty size keeps the previous size and reports no change.
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    const bool changed = w != width || h != height;
    width = w;
    height = h;
    return changed;
}

Vector2 GraphicsDevice::WindowToPixels(float windowX, float windowY) const {
    if (window == nullptr) return {windowX, windowY};
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    if (windowWidth <= 0 || windowHeight <= 0) return {windowX, windowY};
    // In a window 540 points wide with 1080 pixels of output, x 100 becomes 200.
    return {windowX * static_cast<float>(width) / static_cast<float>(windowWidth),
            windowY * static_cast<float>(height) / static_cast<float>(windowHeight)};
}

void GraphicsDevice::Clear(Color color) {
    SDL_SetRenderDrawColor(renderer, color.R8(), color.G8(), color.B8(), 255);
    SDL_RenderClear(renderer);
}

void GraphicsDevice::Present() { SDL_RenderPresent(renderer); }

std::shared_ptr<Texture> GraphicsDevice::CreateTexture(SDL_Surface& surface) const {
    // In the drawing target's own format, so that blending needs no conversion per pixel.
    SurfacePtr converted(SDL_ConvertSurfaceFormat(&surface, texelFormat, 0));
    if (!converted)
        throw std::runtime_error(std::string("Cannot convert a picture: ") + SDL_GetError());
    bool opaque = true;
    std::vector<std::uint32_t> pixels;
    // Drawn in software, the painter blends the pixels itself: the renderer gets its copy only
    // if it is ever asked to draw them.
    const bool keepPixels = Target() != nullptr;
    if (keepPixels) pixels.reserve(static_cast<std::size_t>(converted->w) * converted->h);
    for (int y = 0; y < converted->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(converted->pixels) + y * converted->pitch);
        for (int x = 0; x < converted->w; ++x) opaque = opaque && (row[x] >> 24) == 0xFF;
        if (keepPixels) pixels.insert(pixels.end(), row, row + converted->w);
    }
    if (keepPixels) {
        return std::make_shared<Texture>(renderer, texelFormat, surface.w, surface.h, opaque,
                                         std::move(pixels));
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, converted.get());
    if (texture == nullptr) {
        throw std::runtime_error(std::string("Cannot create a texture: ") + SDL_GetError());
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return std::make_shared<Texture>(texture, surface.w, surface.h, opaque);
}

// SDL counts the back buffer as invalid once it has been presented, so a window's frame is read
// before Present.
SurfacePtr GraphicsDevice::ReadPixels() const {
    SurfacePtr pixels = CreateRgbaSurface(width, height);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels->pixels,
                             pixels->pitch) != 0) {
        throw std::runtime_error(std::string("Cannot read the drawn pixels: ") + SDL_GetError());
    }
    return pixels;
}

namespace {

// An SDL stream that collects what is written into a text, so the file is written (and every
// write checked) by the caller.
SDL_RWops* MemoryWriter(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) return nullptr;
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto* out = static_cast<std::string*>(self->hidden.unknown.data1);
        out->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    stream->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    stream->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

}  // namespace

void GraphicsDevice::SavePng(const std::filesystem::path& file) const {
    const SurfacePtr pixels = ReadPixels();
    std::string png;
    SDL_RWops* stream = MemoryWriter(png);
    if (stream == nullptr || IMG_SavePNG_RW(pixels.get(), stream, 1) != 0) {
        throw std::runtime_error("Cannot write the screenshot " + file.string() + ": " +
                                 IMG_GetError());
    }
    // Only the file is made: a missing folder is a mistyped path, not a folder to create.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(png.data(), static_cast<std::streamsize>(png.size()));
    out.close();
    if (!out) {
        const int error = errno;
        throw std::runtime_error("Cannot write the screenshot " + file.string() + ": " +
                                 std::strerror(error));
    }
}

}  // namespace engine
