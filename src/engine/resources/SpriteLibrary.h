#pragma once

#include <chrono>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/render/SurfacePtr.h"

namespace engine {

class FontLibrary;
class GraphicsDevice;

// The sprites of the game by name. Every resources/Sprites/*.json holds
// {"sprites": {"<name>": <definition>, ...}}; names are unique across files. A definition is
//   {"emoji": "🐣", "size": 96}            an emoji of the colour emoji font; size is the longer
//                                          side in pixels (its natural size when left out)
//   {"file": "Sprites/x.png"}              a picture file
//   {"shape": "gradient", "top": "#RRGGBB", "bottom": "#RRGGBB", "width": W, "height": H}
//                                          (or "stops": [[0, "#.."], [0.5, "#.."], [1, "#.."]])
//   {"shape": "roundedPanel", "color": "#RRGGBBAA", "radius": R, "width": W, "height": H,
//    "outline": "#..", "outlineWidth": px, "colorBottom": "#.."}   (sliced by its corners)
//   {"shape": "roundedHole", "color": "#..", "radius": R, "feather": F, "width": W, "height": H}
//                                          the colour around a transparent rounded hole inset F
//                                          from each edge, faded across F (sliced by its corners:
//                                          drawn over any rectangle, it leaves a soft opening)
//   {"shape": "circle", "color": "#..", "diameter": D, "outline": "#..", "outlineWidth": px}
//   {"shape": "glow", "color": "#..", "diameter": D}               a soft light for particles
// each optionally with "pivot": [x, y] (fractions from the lower-left, centre by default),
// "pixelsPerUnit" (100 by default) and "border": [left, bottom, right, top] for sliced drawing.
// A sprite is made on first use and kept. Emoji and shapes are made at the picture scale (2 on
// an output twice the authored size): more pixels and as many more pixels per unit, so they
// are drawn at their own size, and made again when the scale changes. An emoji grows up to the
// font's bitmap size at most (larger, it would gain no detail). A gradient is kept as a
// strip one pixel wide, stretched sideways when drawn.
class SpriteLibrary final {
public:
    SpriteLibrary(std::filesystem::path resourcesRoot, GraphicsDevice* graphics,
                  FontLibrary& fonts);
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;
    ~SpriteLibrary();

    // Throws ResourceError naming the sprite (and its file and what is wrong when it is broken).
    const Sprite& Get(const std::string& name);
    bool Contains(const std::string& name);
    std::vector<std::string> Names();
    // Pictures pixels per authored pixel; setting another remakes every emoji and shape made.
    float PictureScale() const { return pictureScale; }
    void SetPictureScale(float scale);
    // Asks for the sprite to be made ahead of its first use, by WarmUp; a name made already or
    // not defined is left out.
    void QueueWarmUp(const std::string& name);
    // Makes queued sprites until `budget` is spent (at least one when any is queued), so that a
    // window opened later finds its pictures made; one that cannot be made is said and skipped.
    void WarmUp(std::chrono::steady_clock::duration budget);
    // Sprites waiting to be made ahead.
    std::size_t WarmUpQueued() const { return warmUpQueue.size(); }
    // A sprite made at run time from a picture (pixels copied); kept under its name.
    const Sprite& Add(const std::string& name, SDL_Surface& picture, Vector2 pivot = {0.5f, 0.5f},
                      float pixelsPerUnit = 100.0f, Sprite::Border border = {});

private:
    struct Definition {
        std::string file;
        nlohmann::json description;
    };

    // A painted picture: its pixels, the size it is drawn at when that is not theirs (a strip),
    // whether it is round, and its pixels per authored pixel.
    struct Painted {
        SurfacePtr picture;
        Vector2 drawnSize;
        bool round = false;
        float resolution = 1.0f;
    };
    // A sprite's pivot and its picture at the current scale.
    struct Built {
        Vector2 pivot;
        Sprite::Picture picture;
    };

    void LoadIndex();
    Built Build(const std::string& name, const Definition& definition);
    Painted Paint(const Definition& definition, const std::string& where);
    SurfacePtr RenderEmoji(const std::string& text, const std::string& where);
    Sprite::Picture MakePicture(SDL_Surface& picture, float pixelsPerUnit, float resolution,
                                Sprite::Border border, Vector2 drawnSize = {});

    std::filesystem::path root;
    GraphicsDevice* graphics;
    FontLibrary& fonts;
    bool indexed = false;
    float pictureScale = 1.0f;
    std::map<std::string, Definition> definitions;
    std::map<std::string, std::unique_ptr<Sprite>> sprites;
    std::deque<std::string> warmUpQueue;
};

}  // namespace engine
