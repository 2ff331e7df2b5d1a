#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/SurfacePtr.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class Texture;

// What the graphics device is asked to open.
struct GraphicsOptions {
    std::string title = "Hatchverse";
    int width = 540;
    int height = 960;
    bool headless = false;
};

// The drawing target: a resizable, high-DPI aware window with its renderer, or, headless, a
// software renderer drawing into an off-screen surface of the same size. Sizes are in output
// pixels (a high-DPI window has more pixels than window points).
class GraphicsDevice final {
public:
    // The largest side of a window or off-screen surface: beyond it the pictures drawn at the
    // screen's scale would not fit in memory.
    static constexpr int MaxSide = 4096;

    explicit GraphicsDevice(const GraphicsOptions& options);
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;
    ~GraphicsDevice();

    SDL_Renderer* Renderer() const { return renderer; }
    SDL_Window* Window() const { return window; }
    // The pixels the painter may blend into itself (32-bit, bytes blue, green, red, alpha or
    // unused): the off-screen target when headless, the window's own pixels when the window is
    // drawn in software (as in the browser), else null.
    SDL_Surface* Target() const;
    // The byte order of the pixels textures keep for the painter, the target's own:
    // SDL_PIXELFORMAT_ARGB8888 (blue first in memory), or SDL_PIXELFORMAT_ABGR8888 (red first)
    // when the window's pixels are so.
    std::uint32_t TexelFormat() const { return texelFormat; }
    bool IsHeadless() const { return window == nullptr; }
    int Width() const { return width; }
    int Height() const { return height; }
    // Re-reads the output size after the window changed; true when it changed.
    bool RefreshSize();
    // A point in window coordinates (SDL events) as output pixels, y down.
    Vector2 WindowToPixels(float windowX, float windowY) const;

    void Clear(Color color);
    void Present();
    std::shared_ptr<Texture> CreateTexture(SDL_Surface& surface) const;
    // The current drawing as straight-alpha RGBA pixels.
    SurfacePtr ReadPixels() const;
    // Writes the current drawing as PNG; throws std::runtime_error naming the file when it (or
    // any write to it) fails. The folder must exist.
    void SavePng(const std::filesystem::path& file) const;

private:
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SurfacePtr target;            // headless only
    bool softwareWindow = false;  // a window drawn by SDL's software renderer
    std::uint32_t texelFormat = 0;
    int width = 0;
    int height = 0;
};

}  // namespace engine
