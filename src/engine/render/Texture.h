#pragma once

struct SDL_Texture;

namespace engine {

// A texture owned by the graphics device's renderer; frees it on destruction.
class Texture final {
public:
    Texture(SDL_Texture* texture, int width, int height);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    SDL_Texture* Get() const { return texture; }
    int Width() const { return width; }
    int Height() const { return height; }

private:
    SDL_Texture* texture;
    int width;
    int height;
};

}  // namespace engine
