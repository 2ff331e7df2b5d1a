#pragma once

struct SDL_Texture;

namespace engine {

// A texture owned by the graphics device's renderer; frees it on destruction. An opaque one
// (every pixel fully opaque) is copied without blending when drawn at full alpha.
class Texture final {
public:
    Texture(SDL_Texture* texture, int width, int height, bool opaque = false);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    SDL_Texture* Get() const { return texture; }
    int Width() const { return width; }
    int Height() const { return height; }
    bool IsOpaque() const { return opaque; }

private:
    SDL_Texture* texture;
    int width;
    int height;
    bool opaque;
};

}  // namespace engine
