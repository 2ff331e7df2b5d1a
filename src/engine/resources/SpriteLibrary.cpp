/*
 * Turns JSON descriptions into drawable sprites on demand and keeps them by name. A look-up tries
 * the sprites already made, then the index, which is read from disk once; a description found
 * there is painted, given its pivot and border, and uploaded as a texture with a mask of its solid
 * pixels. A change of scale sends the defined sprites through the same steps again, swapping the
 * picture inside the existing object so that references handed out stay good. Warming up is the
 * ordinary look-up done early, from a queue. Sprites added at run time share the cache but have no
 * description to be remade from.
 */
#include "engine/resources/SpriteLibrary.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <set>
#include <stdexcept>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Texture.h"
#include "engine/resources/FontLibrary.h"
#include "engine/resources/PixelOps.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/ShapePainter.h"

namespace engine {

namespace {

// The colour emoji font has one bitmap size; other sizes are resampled from it.
constexpr int EmojiFontSize = 109;

// Decodes UTF-8, taking each sequence's length from the top bits of its lead byte. Empty text, a
// bad lead byte and a sequence cut short all give an empty result, which the caller reports as one
// error.
std::vector<char32_t> Codepoints(const std::string& text) {
    std::vector<char32_t> result;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        int length = c < 0x80           ? 1
                     : (c >> 5) == 0x6  ? 2
                     : (c >> 4) == 0xE  ? 3
                     : (c >> 3) == 0x1E ? 4
                                        : 0;
        if (length == 0 || i + length > text.size()) return {};
        // The mask keeps the lead byte's payload bits, and each following byte adds six more. For
        // E2 82 AC the lead gives 2, then 0x82, then 0x20AC.
        char32_t codepoint = length == 1 ? c : c & (0x7F >> length);
        for (int k = 1; k < length; ++k) codepoint = (codepoint << 6) | (text[i + k] & 0x3F);
        result.push_back(codepoint);
        i += length;
    }
    return result;
}

// Reads one sprite description with checked types and remembers the keys asked for, so that
// misspelt or misplaced ones can be refused at the end. It holds the JSON by reference, so the
// description must outlive the reader.
class DefinitionReader {
public:
    DefinitionReader(const nlohmann::json& description, std::string where)
        : description(description), where(std::move(where)) {}

    // Never returns, so the checks in the other methods can rely on the value being valid after
    // it.
    [[noreturn]] void Fail(const std::string& problem) const {
        throw ResourceError("Sprites", where + ": " + problem);
    }
    bool Has(const char* key) {
        // Recorded even when the key is absent: asking is what makes a key known. Calling this for
        // its side effect alone is enough to allow a key.
        used.insert(key);
        return description.contains(key);
    }
    int Size(const char* key) {
        if (!Has(key)) Fail(std::string("needs \"") + key + "\"");
        const auto& value = description[key];
        if (!value.is_number_integer() || value.get<int>() <= 0 || value.get<int>() > 4096) {
            Fail(std::string("\"") + key + "\" must be a whole number of pixels from 1 to 4096");
        }
        return value.get<int>();
    }
    // Only a missing key gives the fallback; a key of the wrong type is an error, not a silent
    // default.
    float Number(const char* key, float fallback) {
        if (!Has(key)) return fallback;
        if (!description[key].is_number()) Fail(std::string("\"") + key + "\" must be a number");
        return description[key].get<float>();
    }
    // Without a fallback the colour is required. A parse failure is rethrown as a ResourceError
    // that also names the key and the sprite.
    Color ColorOf(const char* key, std::optional<Color> fallback = std::nullopt) {
        if (!Has(key)) {
            if (!fallback) Fail(std::string("needs \"") + key + "\"");
            return *fallback;
        }
        if (!description[key].is_string())
            Fail(std::string("\"") + key + "\" must be \"#RRGGBB(AA)\"");
        try {
            return Color::Parse(description[key].get<std::string>());
        } catch (const std::invalid_argument& error) {
            Fail(std::string("\"") + key + "\": " + error.what());
        }
    }
    std::string Text(const char* key) {
        if (!Has(key) || !description[key].is_string())
            Fail(std::string("needs the text \"") + key + "\"");
        return description[key].get<std::string>();
    }
    // Call it last, once all the keys that apply have been asked for; a key read later would be
    // refused here.
    void RefuseUnknownKeys() const {
        for (const auto& [key, value] : description.items()) {
            if (!used.contains(key)) Fail("unknown key \"" + key + "\"");
        }
    }

private:
    const nlohmann::json& description;
    std::string where;
    std::set<std::string> used;
};

}  // namespace

SpriteLibrary::SpriteLibrary(std::filesystem::path resourcesRoot, GraphicsDevice* graphics,
                             FontLibrary& fonts)
    : root(std::move(resourcesRoot)), graphics(graphics), fonts(fonts) {}

SpriteLibrary::~SpriteLibrary() = default;

// Does its work once. A missing folder counts as an empty index, while a failure throws and leaves
// the flag unset, so the next look-up reads the files again.
void SpriteLibrary::LoadIndex() {
    if (indexed) return;
    const std::filesystem::path folder = root / "Sprites";
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(folder)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.is_regular_file() && entry.path().extension() == ".json")
                files.push_back(entry.path());
        }
    }
    // Directory order is unspecified; sorting makes the same fault give the same message on each
    // run, including which file is named first for a duplicate.
    std::sort(files.begin(), files.end());
    // Filled apart and kept only once every file read: a file that fails leaves no half index
    // behind for a later look-up to trip over.
    std::map<std::string, Definition> found;
    for (const auto& file : files) {
        const std::string shortName = "Sprites/" + file.filename().string();
        std::ifstream stream(file);
        nlohmann::json document;
        try {
            document = nlohmann::json::parse(stream);
        } catch (const nlohmann::json::exception& error) {
            throw ResourceError(shortName,
                                "Sprite file " + file.string() + " is not JSON: " + error.what());
        }
        if (!document.is_object() || !document.contains("sprites") ||
            !document["sprites"].is_object()) {
            throw ResourceError(shortName, "Sprite file " + file.string() +
                                               ": expected {\"sprites\": {\"<name>\": {...}}}");
        }
        for (const auto& [name, description] : document["sprites"].items()) {
            const auto existing = found.find(name);
            if (existing != found.end()) {
                throw ResourceError(shortName, "Sprite \"" + name + "\" is defined in both " +
                                                   existing->second.file + " and " + shortName);
            }
            // Descriptions are stored unchecked, so a broken one fails only when its sprite is
            // built and does not stop the others from loading.
            found.emplace(name, Definition{shortName, description});
        }
    }
    definitions = std::move(found);
    indexed = true;
}

bool SpriteLibrary::Contains(const std::string& name) {
    // Answers for sprites made already, including those added at run time, without touching the
    // disk.
    if (sprites.contains(name)) return true;
    LoadIndex();
    return definitions.contains(name);
}

// Lists the defined sprites in the map's alphabetical order, whether made yet or not. One added at
// run time appears only if a file defines the same name.
std::vector<std::string> SpriteLibrary::Names() {
    LoadIndex();
    std::vector<std::string> names;
    for (const auto& entry : definitions) names.push_back(entry.first);
    return names;
}

const Sprite& SpriteLibrary::Get(const std::string& name) {
    const auto cached = sprites.find(name);
    if (cached != sprites.end()) return *cached->second;
    LoadIndex();
    const auto found = definitions.find(name);
    if (found == definitions.end()) {
        throw ResourceError("Sprites/" + name, "Sprite not found: \"" + name +
                                                   "\" (no resources/Sprites/*.json defines it)");
    }
    // Built before the slot is created: if this throws, the cache holds no empty entry and a later
    // call tries again.
    Built built = Build(name, found->second);
    auto& slot = sprites[name];
    // The sprite lives on the heap behind its pointer, so the reference returned stays valid while
    // other sprites are added.
    slot = std::make_unique<Sprite>(name, std::move(built.picture), built.pivot);
    return *slot;
}

void SpriteLibrary::SetPictureScale(float scale) {
    if (scale <= 0 || scale == pictureScale) return;
    // Set before the loop because painting reads the scale from this member.
    pictureScale = scale;
    for (auto& [name, sprite] : sprites) {
        const auto found = definitions.find(name);
        if (found == definitions.end()) continue;  // added at run time
        // Only the picture is swapped. The pivot is a fraction of the size, so it does not depend
        // on the scale, and the sprite's address stays the same for whoever holds it.
        sprite->Replace(Build(name, found->second).picture);
    }
}

// Can throw, as it may be the first call to read the index. Names already waiting are not queued
// twice.
void SpriteLibrary::QueueWarmUp(const std::string& name) {
    if (sprites.contains(name)) return;
    LoadIndex();
    if (!definitions.contains(name)) return;
    if (std::find(warmUpQueue.begin(), warmUpQueue.end(), name) != warmUpQueue.end()) return;
    warmUpQueue.push_back(name);
}

void SpriteLibrary::WarmUp(std::chrono::steady_clock::duration budget) {
    const auto started = std::chrono::steady_clock::now();
    while (!warmUpQueue.empty()) {
        // Taken off the queue before it is made, so a sprite that fails is tried once and does not
        // block those behind it.
        const std::string name = std::move(warmUpQueue.front());
        warmUpQueue.pop_front();
        // It may have been made by an ordinary look-up since it was queued; skipping it costs no
        // budget check.
        if (sprites.contains(name)) continue;
        try {
            Get(name);
        } catch (const ResourceError& error) {
            // Only resource faults are passed over. Others, such as the logic error for a missing
            // graphics device, reach the caller.
            spdlog::warn("{}", error.what());
        }
        // Checked after the work, so even a zero budget makes progress, and the last sprite may
        // run past the budget.
        if (std::chrono::steady_clock::now() - started >= budget) return;
    }
}

const Sprite& SpriteLibrary::Add(const std::string& name, SDL_Surface& picture, Vector2 pivot,
                                 float pixelsPerUnit, Sprite::Border border) {
    // The solid mask reads four bytes per pixel with alpha last, so any other format must be
    // converted first.
    SurfacePtr rgba = ConvertToRgba(picture);
    auto& slot = sprites[name];
    // A sprite already under this name is destroyed here, and references to it end with it. The
    // resolution is 1, as run-time pictures are not made at the picture scale.
    slot = std::make_unique<Sprite>(name, MakePicture(*rgba, pixelsPerUnit, 1.0f, border), pivot);
    return *slot;
}

// Paints first, because the border and the pixels per unit depend on the resolution the painting
// settled on. It reads the keys common to all kinds of sprite; unknown keys have been refused by
// then, in Paint.
SpriteLibrary::Built SpriteLibrary::Build(const std::string& name, const Definition& definition) {
    const std::string where = definition.file + ": /sprites/" + name;
    if (!definition.description.is_object()) {
        throw ResourceError(definition.file, where + ": expected an object");
    }
    Painted painted = Paint(definition, where);
    SDL_Surface* picture = painted.picture.get();
    const float resolution = painted.resolution;
    // Unlike the helper in Paint this has no minimum of 1, so a border side of 0 stays 0. At
    // resolution 1.5, a side of 12 becomes 18.
    const auto scaled = [&](int pixels) {
        return static_cast<int>(std::lround(static_cast<double>(pixels) * resolution));
    };
    DefinitionReader reader(definition.description, where);
    Vector2 pivot{0.5f, 0.5f};
    if (reader.Has("pivot")) {
        const auto& value = definition.description["pivot"];
        if (!value.is_array() || value.size() != 2 || !value[0].is_number() ||
            !value[1].is_number()) {
            reader.Fail("\"pivot\" must be [x, y]");
        }
        pivot = {value[0].get<float>(), value[1].get<float>()};
    }
    const float pixelsPerUnit = reader.Number("pixelsPerUnit", 100.0f);
    if (pixelsPerUnit <= 0) reader.Fail("\"pixelsPerUnit\" must be above 0");
    Sprite::Border border;
    if (reader.Has("border")) {
        const auto& value = definition.description["border"];
        if (!value.is_array() || value.size() != 4)
            reader.Fail("\"border\" must be [left, bottom, right, top]");
        // Borders are authored in authored pixels but cut the picture in its made pixels.
        border = {scaled(value[0].get<int>()), scaled(value[1].get<int>()),
                  scaled(value[2].get<int>()), scaled(value[3].get<int>())};
    } else if (const std::string shape = definition.description.value("shape", "");
               shape == "roundedPanel" || shape == "roundedHole") {
        // Without an explicit border these two shapes are sliced just past their corners, so that
        // stretching leaves the arcs alone.
        const nlohmann::json& described = definition.description;
        // A hole's corner takes up the feather and then the radius, so they add up. A panel's
        // outline lies inside its edge, over the same pixels as the arc, so the larger of the two
        // is enough.
        const float reach =
            shape == "roundedHole"
                ? described.value("radius", 0.0f) + described.value("feather", 0.0f)
                : std::max(described.value("radius", 0.0f), described.value("outlineWidth", 0.0f));
        // The extra pixel keeps the rounded-off edge inside the corner. A panel of radius 10 and
        // outline 2 at resolution 2 gets 20 + 1 = 21.
        const int corner = static_cast<int>(std::ceil(reach * resolution)) + 1;
        // Half the picture at most, so that opposite borders cannot overlap on a small one.
        const int limitX = picture->w / 2;
        const int limitY = picture->h / 2;
        border = {std::min(corner, limitX), std::min(corner, limitY), std::min(corner, limitX),
                  std::min(corner, limitY)};
    }
    // Both factors grow together, so the size in the world does not change: 100 pixels at 100 per
    // unit and 200 pixels at 200 per unit are each one unit.
    Sprite::Picture made =
        MakePicture(*picture, pixelsPerUnit * resolution, resolution, border, painted.drawnSize);
    made.texture->SetRoundSymmetric(painted.round);
    return {pivot, std::move(made)};
}

// Makes the pixels for one of three kinds, tried in the order emoji, file, shape. Each branch asks
// only for its own keys, so a key that belongs to another kind or shape is refused at the end.
SpriteLibrary::Painted SpriteLibrary::Paint(const Definition& definition,
                                            const std::string& where) {
    DefinitionReader reader(definition.description, where);
    // Build reads these three; asking here only marks them as known to this reader.
    reader.Has("pivot");
    reader.Has("pixelsPerUnit");
    reader.Has("border");
    const float scale = pictureScale;
    // At least one pixel, so that a small size at a low scale cannot give an empty surface: 1 at
    // scale 0.25 would round to 0.
    const auto scaled = [&](int pixels) {
        return std::max(1, static_cast<int>(std::lround(static_cast<double>(pixels) * scale)));
    };
    SurfacePtr picture;
    Vector2 drawnSize;
    bool round = false;
    float resolution = scale;
    if (reader.Has("emoji")) {
        const std::string text = reader.Text("emoji");
        picture = RenderEmoji(text, where);
        // Measured on the trimmed picture. This is the natural size, used when none is authored.
        const int longer = std::max(picture->w, picture->h);
        const bool sized = reader.Has("size");
        const int authored = sized ? reader.Size("size") : longer;
        // The font's bitmaps are of one size: beyond it, resampling adds pixels, not detail, so
        // a larger picture is left to the drawing's filter (kept at its drawn size).
        double made = authored * double{scale};
        // For size 96 at scale 2 and an emoji 109 pixels long, 192 is cut to 109. An authored size
        // above the bitmap's is still honoured, and the limit does not apply at scale 1 or below.
        if (scale > 1.0f && made > std::max(authored, longer)) made = std::max(authored, longer);
        // The true ratio rather than the requested scale, since the limit may have lowered it: 109
        // / 96 is about 1.14. With the plain scale, the emoji would be drawn too small.
        resolution = static_cast<float>(made / authored);
        if (sized || made != longer) {
            // Both sides are scaled by the same ratio, so the longer becomes the made size and the
            // proportions hold. A very thin emoji keeps at least one pixel.
            const int width =
                std::max(1, static_cast<int>(std::lround(picture->w * made / longer)));
            const int height =
                std::max(1, static_cast<int>(std::lround(picture->h * made / longer)));
            picture = PixelOps::Resize(*picture, width, height);
        }
    } else if (reader.Has("file")) {
        const std::string file = reader.Text("file");
        const std::filesystem::path path = root / ResourcePath::Checked(file, "");
        SDL_Surface* loaded = IMG_Load(path.string().c_str());
        if (loaded == nullptr) reader.Fail("cannot read " + path.string() + ": " + IMG_GetError());
        SurfacePtr owned(loaded);
        picture = ConvertToRgba(*owned);
        // A file's pixels are used unscaled, so its border and pixels per unit must stay as
        // written too.
        resolution = 1.0f;  // as authored
    } else if (reader.Has("shape")) {
        const std::string shape = reader.Text("shape");
        if (shape == "gradient") {
            const int width = scaled(reader.Size("width"));
            const int height = scaled(reader.Size("height"));
            std::vector<std::pair<float, Color>> stops;
            if (reader.Has("stops")) {
                const auto& list = definition.description["stops"];
                if (!list.is_array() || list.size() < 2)
                    reader.Fail("\"stops\" needs at least two [position, colour]");
                for (const auto& stop : list) {
                    if (!stop.is_array() || stop.size() != 2 || !stop[0].is_number() ||
                        !stop[1].is_string()) {
                        reader.Fail("a stop must be [position, \"#RRGGBB\"]");
                    }
                    try {
                        stops.emplace_back(stop[0].get<float>(),
                                           Color::Parse(stop[1].get<std::string>()));
                    } catch (const std::invalid_argument& error) {
                        reader.Fail(error.what());
                    }
                }
            } else {
                // The two-colour form is the stop list with ends at 0 and 1. These keys are asked
                // for only here, so a description giving both forms is refused for unknown keys.
                stops = {{0.0f, reader.ColorOf("top")}, {1.0f, reader.ColorOf("bottom")}};
            }
            // Every row is one colour: a strip one pixel wide draws the same, sideways. A sliced
            // gradient keeps its columns, as slicing cuts them.
            if (reader.Has("border")) {
                picture = ShapePainter::Gradient(width, height, stops);
            } else {
                picture = ShapePainter::Gradient(1, height, stops);
                // The size the strip stands for, in scaled pixels, to match the resolution passed
                // along with it.
                drawnSize = {static_cast<float>(width), static_cast<float>(height)};
            }
        } else if (shape == "roundedPanel") {
            const int width = scaled(reader.Size("width"));
            const int height = scaled(reader.Size("height"));
            // Read ahead of the call because it is also the default for the bottom colour, which
            // gives a flat panel when none is named.
            const Color fill = reader.ColorOf("color");
            // Radius and outline are scaled but not rounded, as the painter works with fractional
            // distances.
            picture = ShapePainter::RoundedPanel(width, height, reader.Number("radius", 0) * scale,
                                                 fill, reader.ColorOf("colorBottom", fill),
                                                 reader.ColorOf("outline", Color::Clear()),
                                                 reader.Number("outlineWidth", 0) * scale);
        } else if (shape == "roundedHole") {
            picture = ShapePainter::RoundedHole(
                scaled(reader.Size("width")), scaled(reader.Size("height")),
                reader.Number("radius", 0) * scale, reader.Number("feather", 0) * scale,
                reader.ColorOf("color"));
        } else if (shape == "circle") {
            picture = ShapePainter::Circle(scaled(reader.Size("diameter")), reader.ColorOf("color"),
                                           reader.ColorOf("outline", Color::Clear()),
                                           reader.Number("outlineWidth", 0) * scale);
            // Passed on to the texture by Build once it exists.
            round = true;
        } else if (shape == "glow") {
            picture = ShapePainter::Glow(scaled(reader.Size("diameter")), reader.ColorOf("color"));
            round = true;
        } else {
            reader.Fail("unknown shape \"" + shape +
                        "\" (gradient, roundedPanel, roundedHole, circle, glow)");
        }
    } else {
        reader.Fail("needs \"emoji\", \"file\" or \"shape\"");
    }
    // Has to follow the branches, as the keys allowed depend on which of them ran.
    reader.RefuseUnknownKeys();
    return {std::move(picture), drawnSize, round, resolution};
}

SurfacePtr SpriteLibrary::RenderEmoji(const std::string& text, const std::string& where) {
    // Asked for at one size whatever the sprite's; Paint resizes the result.
    Font& font = fonts.Get("Emoji", EmojiFontSize);
    const std::vector<char32_t> codepoints = Codepoints(text);
    if (codepoints.empty())
        throw ResourceError("Sprites", where + ": \"emoji\" is empty or not UTF-8");
    for (char32_t codepoint : codepoints) {
        // The zero-width joiner and the variation selectors shape the sequence around them and are
        // not pictures themselves, so a font without glyphs for them is still fine.
        const bool joiner = codepoint == 0x200D || codepoint == 0xFE0F || codepoint == 0xFE0E;
        // Checked beforehand because rendering does not fail on a missing glyph, and the sprite
        // would show a placeholder instead.
        if (!joiner && TTF_GlyphIsProvided32(font.Get(), codepoint) == 0) {
            throw ResourceError(
                "Sprites", where + ": the emoji font has no glyph U+" +
                               [&] {
                                   char hex[16];
                                   // At least four digits, as code points are usually written:
                                   // 2764, but 1F423 in full.
                                   std::snprintf(hex, sizeof hex, "%04X",
                                                 static_cast<unsigned>(codepoint));
                                   return std::string(hex);
                               }() +
                               " of \"" + text + "\"");
        }
    }
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(font.Get(), text.c_str(), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) {
        throw ResourceError("Sprites",
                            where + ": cannot render \"" + text + "\": " + TTF_GetError());
    }
    SurfacePtr owned(rendered);
    return PixelOps::Trim(*owned);
}

// Expects four-byte pixels with alpha last. The surface is only read here and stays the caller's.
// Throws before any work when there is no graphics device, so descriptions can be indexed and
// listed without one, but no sprite can be made.
Sprite::Picture SpriteLibrary::MakePicture(SDL_Surface& picture, float pixelsPerUnit,
                                           float resolution, Sprite::Border border,
                                           Vector2 drawnSize) {
    if (graphics == nullptr) throw std::logic_error("Sprites need a graphics device");
    // One flag per pixel, row by row without the pitch's padding. It follows the picture's own
    // pixels, not the drawn size, so a gradient strip has a mask one pixel wide. The cast comes
    // first so that the product is computed in the wider type.
    std::vector<bool> solid(static_cast<std::size_t>(picture.w) * picture.h);
    for (int y = 0; y < picture.h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(picture.pixels) + y * picture.pitch;
        for (int x = 0; x < picture.w; ++x)
            solid[static_cast<std::size_t>(y) * picture.w + x] =
                row[x * 4 + 3] > Sprite::SolidAlpha;
    }
    // The region covers the whole picture, as each sprite has a texture of its own. The drawn size
    // differs from the default only for strips.
    return {.texture = graphics->CreateTexture(picture),
            .region = {0, 0, picture.w, picture.h},
            .pixelSize = drawnSize,
            .pixelsPerUnit = pixelsPerUnit,
            .resolution = resolution,
            .border = border,
            .solid = std::move(solid)};
}

}  // namespace engine
