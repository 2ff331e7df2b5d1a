#include "engine/render/Painter.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "engine/core/Mathf.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

static_assert(std::endian::native == std::endian::little,
              "texels are read as four bytes, alpha last");

// Four texels as bytes, and two texels as one 16-bit word per channel. The compiler turns the
// arithmetic on these into SIMD instructions of whatever machine it builds for.
using Bytes16 = std::uint8_t __attribute__((vector_size(16)));
using Bytes8 = std::uint8_t __attribute__((vector_size(8)));
using Words8 = std::uint16_t __attribute__((vector_size(16)));

// x * y / 255 rounded to nearest, exact for bytes; fits 16 bits throughout.
template <typename T>
T Mul255(T x, T y) {
    // For 255 * 255 this is 65025 + 128 = 65153; adding its high byte, 254, gives 65407, and the
    // shift gives 255.
    const T product = x * y + 128;
    return (product + (product >> 8)) >> 8;
}

// Straight-alpha "over" on an opaque target: source * alpha + under * (255 - alpha), each
// product divided by 255 with rounding; the result is opaque.
template <typename T>
T Over(T source, T under, T alpha) {
    // The weights add up to 255, so the sum is at most 65153 and stays within a 16-bit lane.
    // Source 200 over 100 at alpha 128 gives 25600 + 12700 + 128 = 38428, which comes out as 150.
    const T sum = source * alpha + under * (255 - alpha) + 128;
    return (sum + (sum >> 8)) >> 8;
}

// Or-ed into blended texels, because Over weights the alpha lane by itself, which is no useful
// coverage; this sets it to 255 and keeps the target opaque.
constexpr Words8 OpaqueLanes{0, 0, 0, 255, 0, 0, 0, 255};

Words8 Widen(Bytes8 texels) { return __builtin_convertvector(texels, Words8); }

Words8 AlphaOf(Words8 texels) {
    // Spreads each texel's fourth lane over its four lanes, so one multiplication weights the
    // channels of both texels.
    return __builtin_shufflevector(texels, texels, 3, 3, 3, 3, 7, 7, 7, 7);
}

// One texel blended over `under`, red and blue in one word and green in another.
inline std::uint32_t BlendTexel(std::uint32_t texel, std::uint32_t under) {
    const std::uint32_t alpha = texel >> 24;
    const std::uint32_t keep = 255 - alpha;
    // The two channels lie 16 bits apart and each sum is at most 65153, so neither carries into
    // the other.
    std::uint32_t rb = (texel & 0x00FF00FFu) * alpha + (under & 0x00FF00FFu) * keep + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    // Green stays at bits 8 to 15, so its rounding term is 128 << 8; the largest sum, 65153 << 8,
    // still fits 32 bits.
    std::uint32_t g = (texel & 0x0000FF00u) * alpha + (under & 0x0000FF00u) * keep + 0x00008000u;
    g = ((g + ((g >> 8) & 0x0000FF00u)) >> 8) & 0x0000FF00u;
    return 0xFF000000u | rb | g;
}

// The texel's colour and alpha multiplied by `tint` (in the texel's byte order).
inline std::uint32_t TintTexel(std::uint32_t texel, const std::uint32_t* tint) {
    std::uint32_t tinted = 0;
    // Alpha is scaled like the colours: a texel alpha of 200 under a tint alpha of 128 becomes
    // 100.
    for (int c = 0; c < 4; ++c) tinted |= Mul255((texel >> (8 * c)) & 0xFFu, tint[c]) << (8 * c);
    return tinted;
}

// Blends a row of texels over an opaque row, the texels' colour and alpha multiplied by
// `tint` first unless it is plain white. Four texels at a time, the rest one by one.
template <bool Tinted>
void BlendRow(const std::uint32_t* __restrict source, std::uint32_t* __restrict destination,
              int count, const std::uint32_t* tint) {
    const Words8 tintLanes{
        static_cast<std::uint16_t>(tint[0]), static_cast<std::uint16_t>(tint[1]),
        static_cast<std::uint16_t>(tint[2]), static_cast<std::uint16_t>(tint[3]),
        static_cast<std::uint16_t>(tint[0]), static_cast<std::uint16_t>(tint[1]),
        static_cast<std::uint16_t>(tint[2]), static_cast<std::uint16_t>(tint[3])};
    auto blendTwo = [&](Bytes8 texels, Bytes8 under) {
        Words8 colour = Widen(texels);
        // Tinting comes before AlphaOf reads the alpha, so that the tint's own alpha fades the
        // blend.
        if constexpr (Tinted) colour = Mul255(colour, tintLanes);
        const Words8 blended = Over(colour, Widen(under), AlphaOf(colour)) | OpaqueLanes;
        return __builtin_convertvector(blended, Bytes8);
    };
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        // Tinted rows take the full arithmetic, since texels copied as they are would miss the
        // tint.
        if constexpr (!Tinted) {
            // Sprites are mostly fully opaque or fully clear inside: those need no arithmetic.
            const std::uint32_t all = source[i] & source[i + 1] & source[i + 2] & source[i + 3];
            // The OR has a zero top byte only when all four alphas are 0, and the AND has 0xFF
            // there only when all four are 255. Alphas 255, 255, 255 and 254 give 0xFE and go on
            // to the blend.
            const std::uint32_t any = source[i] | source[i + 1] | source[i + 2] | source[i + 3];
            if ((any >> 24) == 0) continue;
            if ((all >> 24) == 0xFF) {
                std::memcpy(destination + i, source + i, 4 * sizeof(std::uint32_t));
                continue;
            }
        }
        Bytes16 texels;
        Bytes16 under;
        // Copied in and out with memcpy because a run may start at any pixel, so its address need
        // not be a multiple of 16.
        std::memcpy(&texels, source + i, sizeof texels);
        std::memcpy(&under, destination + i, sizeof under);
        const Bytes8 low = blendTwo(__builtin_shufflevector(texels, texels, 0, 1, 2, 3, 4, 5, 6, 7),
                                    __builtin_shufflevector(under, under, 0, 1, 2, 3, 4, 5, 6, 7));
        const Bytes8 high =
            blendTwo(__builtin_shufflevector(texels, texels, 8, 9, 10, 11, 12, 13, 14, 15),
                     __builtin_shufflevector(under, under, 8, 9, 10, 11, 12, 13, 14, 15));
        const Bytes16 result = __builtin_shufflevector(low, high, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10,
                                                       11, 12, 13, 14, 15);
        std::memcpy(destination + i, &result, sizeof result);
    }
    // The last one to three pixels are rounded by the same formula as the vector part, so no seam
    // shows where the loops meet.
    for (; i < count; ++i) {
        const std::uint32_t texel = Tinted ? TintTexel(source[i], tint) : source[i];
        destination[i] = BlendTexel(texel, destination[i]);
    }
}

// Blends one straight-alpha colour (four bytes, alpha last) over a row of opaque
// pixels: the same "over" as BlendRow, with the source's share worked out once for the row, so
// each pixel costs one multiply-add per channel. Four pixels at a time, the rest one by one.
void FillRow(std::uint32_t* destination, int count, std::uint32_t colour) {
    const std::uint32_t alpha = colour >> 24;
    // A negative count can come from FillRowAround, when the hidden rectangle reaches past an end
    // of the row; it means there is nothing to fill.
    if (alpha == 0 || count <= 0) return;
    if (alpha == 0xFF) {
        std::fill(destination, destination + count, colour);
        return;
    }
    // One channel's source * alpha + 128, the part of Over's sum that stays the same along the
    // row.
    const auto share = [&](int shift) {
        return static_cast<std::uint16_t>(((colour >> shift) & 0xFFu) * alpha + 128);
    };
    // The alpha lanes are left at 0 because OpaqueLanes fills them after the blend.
    const Words8 source{share(0), share(8), share(16), 0, share(0), share(8), share(16), 0};
    const auto keep = static_cast<std::uint16_t>(255 - alpha);
    auto blendTwo = [&](Bytes8 under) {
        const Words8 sum = source + Widen(under) * keep;
        return __builtin_convertvector(((sum + (sum >> 8)) >> 8) | OpaqueLanes, Bytes8);
    };
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        Bytes16 under;
        std::memcpy(&under, destination + i, sizeof under);
        const Bytes8 low = blendTwo(__builtin_shufflevector(under, under, 0, 1, 2, 3, 4, 5, 6, 7));
        const Bytes8 high =
            blendTwo(__builtin_shufflevector(under, under, 8, 9, 10, 11, 12, 13, 14, 15));
        const Bytes16 result = __builtin_shufflevector(low, high, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10,
                                                       11, 12, 13, 14, 15);
        std::memcpy(destination + i, &result, sizeof result);
    }
    for (; i < count; ++i) destination[i] = BlendTexel(colour, destination[i]);
}

// FNV-1a over the bytes of each value folded in.
constexpr std::uint64_t FingerprintSeed = 14695981039346656037ull;

template <typename T>
void Fold(std::uint64_t& hash, T value) {
    std::uint8_t bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (std::uint8_t byte : bytes) hash = (hash ^ byte) * 1099511628211ull;
}

void FoldColor(std::uint64_t& hash, Color color) {
    for (std::uint8_t byte : {color.R8(), color.G8(), color.B8(), color.A8()}) Fold(hash, byte);
}

void FoldPixels(std::uint64_t& hash, const SDL_Rect& pixels) {
    for (int value : {pixels.x, pixels.y, pixels.w, pixels.h}) Fold(hash, value);
}

// Edges rounded to whole pixels, so that touching quads (nine-slice parts) meet exactly.
SDL_Rect WholePixels(Vector2 center, float width, float height) {
    // Edges are rounded, not sizes: pieces from 0 to 10.4 and from 10.4 to 20.8 become 0 to 10 and
    // 10 to 21, sharing the edge at 10.
    const int left = static_cast<int>(std::lround(center.x - width * 0.5f));
    const int top = static_cast<int>(std::lround(center.y - height * 0.5f));
    const int right = static_cast<int>(std::lround(center.x + width * 0.5f));
    const int bottom = static_cast<int>(std::lround(center.y + height * 0.5f));
    return {left, top, right - left, bottom - top};
}

}  // namespace

Painter::Painter(GraphicsDevice& device) : device(device) {}

void Painter::BeginFrame(Color frameBackground) {
    commands.clear();
    background = frameBackground;
}

bool Painter::EndFrame(bool onlyWhenChanged) {
    const std::size_t first = FirstShown();
    std::vector<Shown> shown = ShownDrawing(first);
    const bool unchanged = !lastDrawn.empty() && shown == lastDrawn;
    // Pixels that keep the last frame are drawn again only where this frame differs from it; a
    // renderer's output is drawn whole.
    const bool keepsPixels = device.Target() != nullptr && !lastDrawn.empty();
    if (unchanged && (onlyWhenChanged || keepsPixels)) {
        commands.clear();
        scaledCopies.EndFrame();
        pixelsRedrawn = 0;
        if (onlyWhenChanged) return false;
        ++framesDrawn;  // the output shows it already
        return true;
    }
    const std::vector<SDL_Rect> areas =
        keepsPixels ? Changes(lastDrawn, shown)
                    : std::vector<SDL_Rect>{{0, 0, device.Width(), device.Height()}};
    pixelsRedrawn = 0;
    for (const SDL_Rect& area : areas) {
        Replay(first, area);
        pixelsRedrawn += static_cast<std::int64_t>(area.w) * area.h;
    }
    commands.clear();
    lastDrawn = std::move(shown);
    ++framesDrawn;
    scaledCopies.EndFrame();
    PrepareRenderer();
    SDL_RenderFlush(device.Renderer());
    rendererPending = false;
    return true;
}

void Painter::Record(const Command& command) { commands.push_back(command); }

std::size_t Painter::FirstShown() const {
    // What an opaque picture over the whole output hides (the level's backdrop under an era's
    // background) is left out: drawing starts at the last such picture drawn unclipped.
    std::size_t first = 0;
    int clipDepth = 0;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const Command& command = commands[i];
        if (command.kind == Command::Kind::PushClip) ++clipDepth;
        if (command.kind == Command::Kind::PopClip && clipDepth > 0) --clipDepth;
        if (command.kind == Command::Kind::Quad && clipDepth == 0 && CoversOutput(command))
            first = i;
    }
    return first;
}

SDL_Rect Painter::Reach(const Placement& placement) {
    if (placement.upright) return placement.to;
    // A turned quad: the upright box around it, a pixel wider each way for the filter.
    const float radians = placement.angle * Mathf::Deg2Rad;
    const float cosine = std::fabs(std::cos(radians));
    const float sine = std::fabs(std::sin(radians));
    const float halfWidth = 0.5f * (placement.width * cosine + placement.height * sine);
    const float halfHeight = 0.5f * (placement.width * sine + placement.height * cosine);
    const int left = static_cast<int>(std::floor(placement.center.x - halfWidth)) - 1;
    const int top = static_cast<int>(std::floor(placement.center.y - halfHeight)) - 1;
    const int right = static_cast<int>(std::ceil(placement.center.x + halfWidth)) + 1;
    const int bottom = static_cast<int>(std::ceil(placement.center.y + halfHeight)) + 1;
    return {left, top, right - left, bottom - top};
}

std::vector<Painter::Shown> Painter::ShownDrawing(std::size_t first) const {
    std::vector<Shown> shown;
    const SDL_Rect output{0, 0, device.Width(), device.Height()};
    const bool covered = first < commands.size() && commands[first].kind == Command::Kind::Quad &&
                         CoversOutput(commands[first]);
    if (!covered) {
        // The background shows: its colour over the whole output, of this size.
        std::uint64_t look = FingerprintSeed;
        FoldColor(look, background);
        FoldPixels(look, output);
        shown.push_back({look, output});
    }
    std::vector<SDL_Rect> clipStack;
    std::optional<SDL_Rect> hiddenNow;
    const auto visibleOf = [&](const SDL_Rect& reach) -> std::optional<SDL_Rect> {
        SDL_Rect area = output;
        if (!clipStack.empty()) area = clipStack.back();
        SDL_Rect visible;
        if (SDL_IntersectRect(&area, &reach, &visible) != SDL_TRUE) return std::nullopt;
        return visible;
    };
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const Command& command = commands[i];
        switch (command.kind) {
            case Command::Kind::PushClip: {
                SDL_Rect clip = *command.pixels;
                if (!clipStack.empty() &&
                    SDL_IntersectRect(&clipStack.back(), &*command.pixels, &clip) != SDL_TRUE) {
                    clip = {0, 0, 0, 0};
                }
                clipStack.push_back(clip);
                continue;
            }
            case Command::Kind::PopClip:
                if (!clipStack.empty()) clipStack.pop_back();
                continue;
            case Command::Kind::Hide:
                hiddenNow = command.pixels;
                continue;
            case Command::Kind::Quad:
            case Command::Kind::Fill:
                break;
        }
        if (i < first) continue;
        std::uint64_t look = FingerprintSeed;
        Fold(look, static_cast<int>(command.kind));
        std::optional<SDL_Rect> visible;
        if (command.kind == Command::Kind::Quad) {
            // What is drawn, as drawn: an upright quad at whole pixels (motion within a pixel
            // shows nothing new), a turned one as it is turned, colours in bytes. A texture's
            // pixels never change: its number stands for them.
            const std::optional<Placement> placement = Place(
                *command.texture, command.source, command.toPixels, command.area, command.color);
            if (!placement) continue;
            visible = visibleOf(Reach(*placement));
            if (!visible) continue;
            Fold(look, command.texture->Id());
            for (int value :
                 {command.source.x, command.source.y, command.source.width, command.source.height})
                Fold(look, value);
            if (placement->upright) {
                FoldPixels(look, placement->to);
            } else {
                for (float value : {placement->center.x, placement->center.y, placement->width,
                                    placement->height, placement->angle})
                    Fold(look, value);
                Fold(look, placement->mirrored);
            }
        } else {
            if (command.color.a <= 0.002f) continue;
            const SDL_Rect whole =
                WholePixels(command.area.Center(), command.area.width, command.area.height);
            visible = visibleOf(whole);
            if (!visible) continue;
            FoldPixels(look, whole);
        }
        FoldColor(look, command.color);
        // Where it is cut off, and what it may leave out for the opaque card drawn next.
        FoldPixels(look, *visible);
        Fold(look, hiddenNow.has_value());
        if (hiddenNow) FoldPixels(look, *hiddenNow);
        shown.push_back({look, *visible});
    }
    return shown;
}

std::vector<SDL_Rect> Painter::Changes(const std::vector<Shown>& before,
                                       const std::vector<Shown>& now) const {
    // Drawings of both frames are matched in order: each drawing of this frame is paired with the
    // first free one of the last that looks the same, and of those pairs the longest run in the
    // same order on both sides is kept (a creature drawn earlier than before, as it walked in
    // front of others, leaves the rest matched). Outside what is left unmatched every pixel is
    // made by the same drawings in the same order as before, so it is unchanged.
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> placesBefore;
    for (std::size_t i = 0; i < before.size(); ++i) placesBefore[before[i].look].push_back(i);
    std::unordered_map<std::uint64_t, std::size_t> used;  // pairs made per look so far
    constexpr std::size_t None = static_cast<std::size_t>(-1);
    std::vector<std::size_t> pairedWith(now.size(), None);
    for (std::size_t i = 0; i < now.size(); ++i) {
        const auto found = placesBefore.find(now[i].look);
        if (found == placesBefore.end()) continue;
        std::size_t& taken = used[now[i].look];
        if (taken < found->second.size()) pairedWith[i] = found->second[taken++];
    }
    // The longest run of pairs whose places in the last frame rise (patience sorting): `tails[k]`
    // is the drawing ending the best run of k + 1 pairs found so far, `previous` links runs back.
    std::vector<std::size_t> tails;
    std::vector<std::size_t> previous(now.size(), None);
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (pairedWith[i] == None) continue;
        const auto place = std::lower_bound(
            tails.begin(), tails.end(), pairedWith[i],
            [&](std::size_t tail, std::size_t value) { return pairedWith[tail] < value; });
        if (place != tails.begin()) previous[i] = *(place - 1);
        if (place == tails.end()) {
            tails.push_back(i);
        } else {
            *place = i;
        }
    }
    std::vector<bool> keptNow(now.size(), false);
    std::vector<bool> keptBefore(before.size(), false);
    for (std::size_t i = tails.empty() ? None : tails.back(); i != None; i = previous[i]) {
        keptNow[i] = true;
        keptBefore[pairedWith[i]] = true;
    }
    std::vector<SDL_Rect> changed;
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (!keptNow[i]) changed.push_back(now[i].bounds);
    }
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (!keptBefore[i]) changed.push_back(before[i].bounds);
    }
    return Merged(std::move(changed), {0, 0, device.Width(), device.Height()});
}

std::vector<SDL_Rect> Painter::Merged(std::vector<SDL_Rect> areas, const SDL_Rect& output) {
    // Few rectangles: each is drawn by going through the whole frame's drawing once more.
    constexpr std::size_t MostAreas = 6;
    const auto unite = [](const SDL_Rect& a, const SDL_Rect& b) {
        SDL_Rect both;
        SDL_UnionRect(&a, &b, &both);
        return both;
    };
    std::vector<SDL_Rect> kept;
    for (const SDL_Rect& area : areas) {
        SDL_Rect inside;
        if (SDL_IntersectRect(&area, &output, &inside) == SDL_TRUE) kept.push_back(inside);
    }
    bool merging = true;
    while (merging) {
        merging = false;
        for (std::size_t i = 0; i < kept.size() && !merging; ++i) {
            for (std::size_t j = i + 1; j < kept.size() && !merging; ++j) {
                if (SDL_HasIntersection(&kept[i], &kept[j]) != SDL_TRUE) continue;
                kept[i] = unite(kept[i], kept[j]);
                kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(j));
                merging = true;
            }
        }
    }
    if (kept.size() > MostAreas) {
        SDL_Rect all = kept.front();
        for (const SDL_Rect& area : kept) all = unite(all, area);
        kept = {all};
    }
    return kept;
}

void Painter::Replay(std::size_t first, const SDL_Rect& area) {
    clips.clear();
    baseClips = 0;
    hidden.reset();
    pendingFill.reset();
    if (device.Target() != nullptr) {
        // Everything is drawn inside the area; the pixels outside keep the last frame.
        clips.push_back(area);
        baseClips = 1;
        baseArea = area;
        pendingFill = background;
    } else {
        device.Clear(background);
        rendererPending = true;
    }
    ApplyClip();
    for (std::size_t i = 0; i < first; ++i) {
        if (commands[i].kind == Command::Kind::Hide) hidden = commands[i].pixels;
    }
    for (std::size_t i = first; i < commands.size(); ++i) {
        const Command& command = commands[i];
        switch (command.kind) {
            case Command::Kind::Quad:
                DrawQuadNow(*command.texture, command.source, command.toPixels, command.area,
                            command.color);
                break;
            case Command::Kind::Fill:
                FillRectNow(command.area, command.color);
                break;
            case Command::Kind::PushClip:
                PushClipNow(*command.pixels);
                break;
            case Command::Kind::PopClip:
                PopClipNow();
                break;
            case Command::Kind::Hide:
                hidden = command.pixels;
                break;
        }
    }
    // The background, when nothing was drawn over it.
    if (pendingFill && device.Target() != nullptr) FillPendingBackground(SDL_Rect{});
    clips.clear();
    baseClips = 0;
    ApplyClip();
}

bool Painter::CoversOutput(const Command& quad) const {
    if (!quad.texture->IsOpaque() || quad.color.A8() != 255) return false;
    const std::optional<SDL_Rect> pixels = PixelRect(quad.toPixels, quad.area);
    return pixels && pixels->x <= 0 && pixels->y <= 0 && pixels->x + pixels->w >= device.Width() &&
           pixels->y + pixels->h >= device.Height();
}

void Painter::DrawQuad(const Texture& texture, const Sprite::PixelRect& source,
                       const Affine2& toPixels, const Rect& local, Color color) {
    Command quad{Command::Kind::Quad};
    quad.texture = &texture;
    quad.source = source;
    quad.toPixels = toPixels;
    quad.area = local;
    quad.color = color;
    Record(quad);
}

void Painter::FillRect(const Rect& pixels, Color color) {
    Command fill{Command::Kind::Fill};
    fill.area = pixels;
    fill.color = color;
    Record(fill);
}

void Painter::PushClip(const SDL_Rect& pixels) {
    Command clip{Command::Kind::PushClip};
    clip.pixels = pixels;
    Record(clip);
}

void Painter::PopClip() { Record(Command{Command::Kind::PopClip}); }

void Painter::SetHidden(std::optional<SDL_Rect> pixels) {
    Command hide{Command::Kind::Hide};
    hide.pixels = pixels;
    Record(hide);
}

void Painter::PrepareRenderer() {
    if (!pendingFill) return;
    if (device.Target() != nullptr) {
        // Filled inside the area drawn only: the renderer's clear would fill the whole output.
        FillPendingBackground(SDL_Rect{});
        return;
    }
    device.Clear(*pendingFill);
    pendingFill.reset();
    rendererPending = true;
}

int Painter::Width() const { return device.Width(); }

int Painter::Height() const { return device.Height(); }

std::optional<Painter::Placement> Painter::Place(const Texture& texture,
                                                 const Sprite::PixelRect& source,
                                                 const Affine2& toPixels, const Rect& local,
                                                 Color color) const {
    if (color.a <= 0.002f || source.width <= 0 || source.height <= 0) return std::nullopt;
    Placement placement;
    placement.center = toPixels.TransformPoint(local.Center());
    const Vector2 xAxis = toPixels.TransformVector({local.width, 0});
    const Vector2 yAxis = toPixels.TransformVector({0, -local.height});  // the picture's down
    placement.width = xAxis.Length();
    placement.height = yAxis.Length();
    if (placement.width < 0.01f || placement.height < 0.01f) return std::nullopt;
    const Vector2 center = placement.center;
    const float reach = 0.5f * (placement.width + placement.height);
    if (center.x + reach < 0 || center.y + reach < 0 || center.x - reach > device.Width() ||
        center.y - reach > device.Height()) {
        return std::nullopt;
    }
    // A round picture over a square quad looks the same at any angle and mirrored: it is drawn
    // upright, which costs a fraction of turning it.
    const bool round = texture.IsRoundSymmetric() && source.x == 0 && source.y == 0 &&
                       source.width == texture.Width() && source.height == texture.Height() &&
                       std::fabs(placement.width - placement.height) < 0.5f;
    placement.mirrored = !round && Vector2::Cross(xAxis, yAxis) < 0;
    const Vector2 drawnX = placement.mirrored ? -xAxis : xAxis;
    placement.angle = round ? 0.0f : std::atan2(drawnX.y, drawnX.x) * Mathf::Rad2Deg;
    placement.upright = !placement.mirrored && std::fabs(placement.angle) < 0.01f;
    placement.to = WholePixels(center, placement.width, placement.height);
    if (placement.upright && (placement.to.w <= 0 || placement.to.h <= 0)) return std::nullopt;
    return placement;
}

void Painter::DrawQuadNow(const Texture& texture, const Sprite::PixelRect& source,
                          const Affine2& toPixels, const Rect& local, Color color) {
    const std::optional<Placement> placement = Place(texture, source, toPixels, local, color);
    if (!placement) return;
    const SDL_Rect from{source.x, source.y, source.width, source.height};
    const Vector2 center = placement->center;
    const float width = placement->width;
    const float height = placement->height;
    const bool mirrored = placement->mirrored;
    const float angle = placement->angle;
    const bool upright = placement->upright;
    const SDL_Rect& to = placement->to;
    if (device.Target() != nullptr && !clips.empty()) {
        // Nothing of it inside the area drawn: not even scaled or turned.
        const SDL_Rect reach = Reach(*placement);
        if (SDL_HasIntersection(&reach, &clips.back()) != SDL_TRUE) return;
    }
    if (upright && device.Target() != nullptr && texture.HasPixels()) {
        const std::optional<Stretch> stretch = StretchOf(texture, from, to);
        if (stretch) {
            BlitDirect(texture, from, to, color, *stretch);
            ++quadsDrawn;
            return;
        }
        // Rows of one colour each (a gradient strip) drawn taller: one column filtered to the
        // drawn height, then widened.
        if (texture.FlatnessOf(from.x, from.y, from.w, from.h).rows) {
            if (const Texture* column =
                    scaledCopies.Scaled(texture, {from.x, from.y, 1, from.h}, 1, to.h)) {
                BlitDirect(*column, {0, 0, 1, to.h}, to, color, Stretch::Sideways);
                ++quadsDrawn;
                return;
            }
        }
        // Anything else stretched is filtered once and then blended at its drawn size.
        if (const Texture* copy = scaledCopies.Scaled(texture, from, to.w, to.h)) {
            BlitDirect(*copy, {0, 0, to.w, to.h}, to, color, Stretch::None);
            ++quadsDrawn;
            return;
        }
    }
    SDL_Texture* handle = texture.Get();
    SDL_SetTextureColorMod(handle, color.R8(), color.G8(), color.B8());
    SDL_SetTextureAlphaMod(handle, color.A8());
    SDL_SetTextureBlendMode(
        handle, texture.IsOpaque() && color.A8() == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (upright) {
        PrepareRenderer();
        SDL_RenderCopy(device.Renderer(), handle, &from, &to);
        rendererPending = true;
    } else {
        const SDL_FRect to{center.x - width * 0.5f, center.y - height * 0.5f, width, height};
        PrepareRenderer();
        SDL_RenderCopyExF(device.Renderer(), handle, &from, &to, angle, nullptr,
                          mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        rendererPending = true;
    }
    ++quadsDrawn;
}

std::optional<SDL_Rect> Painter::PixelRect(const Affine2& toPixels, const Rect& local) const {
    const Vector2 xAxis = toPixels.TransformVector({local.width, 0});
    const Vector2 yAxis = toPixels.TransformVector({0, -local.height});
    // Uses the same mirror test, angle limit and rounding as DrawQuad, so the result matches the
    // pixels an upright quad covers; a change to one has to be made in the other.
    if (Vector2::Cross(xAxis, yAxis) < 0 ||
        std::fabs(std::atan2(xAxis.y, xAxis.x) * Mathf::Rad2Deg) >= 0.01f) {
        return std::nullopt;  // drawn mirrored or turned, through the renderer
    }
    const SDL_Rect pixels =
        WholePixels(toPixels.TransformPoint(local.Center()), xAxis.Length(), yAxis.Length());
    if (pixels.w <= 0 || pixels.h <= 0) return std::nullopt;
    return pixels;
}

void Painter::DrawSprite(const Sprite& sprite, const Affine2& toPixels, Color color, bool flipX,
                         bool flipY) {
    // The flip is multiplied in on the local side, so it mirrors about the local origin; a picture
    // whose bounds are off centre moves to the other side of it.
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
    // Borders too wide for the rectangle shrink in proportion until they meet: 0.3 and 0.1 in a
    // width of 0.2 become 0.15 and 0.05, and the middle vanishes. The test for a positive sum
    // keeps the division from dividing by zero.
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
    // These fall from the top edge, matching the source rows, while local y grows upwards; a
    // piece's height is therefore ys[row] - ys[row + 1] and its lower edge ys[row + 1].
    const float ys[4] = {local.YMax(), local.YMax() - top, local.y + bottom, local.y};  // top down
    // The source cuts keep the full border even where the drawn one was shrunk, so a corner is
    // then scaled down and not cropped.
    const int sx[4] = {0, border.left, region.width - border.right, region.width};
    const int sy[4] = {0, border.top, region.height - border.bottom, region.height};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const float pieceWidth = xs[column + 1] - xs[column];
            const float pieceHeight = ys[row] - ys[row + 1];
            const int sourceWidth = sx[column + 1] - sx[column];
            const int sourceHeight = sy[row + 1] - sy[row];
            // Leaves out an absent border or a vanished middle, and the negative sizes that come
            // from borders overlapping in the source.
            if (pieceWidth <= 0 || pieceHeight <= 0 || sourceWidth <= 0 || sourceHeight <= 0)
                continue;
            DrawQuad(sprite.GetTexture(),
                     {region.x + sx[column], region.y + sy[row], sourceWidth, sourceHeight},
                     toPixels, {xs[column], ys[row + 1], pieceWidth, pieceHeight}, color);
        }
    }
}

void Painter::FillRectNow(const Rect& pixels, Color color) {
    if (color.a <= 0.002f) return;
    if (device.Target() != nullptr) {
        // Drawn in software, one colour blended row by row: the dim behind dialogs costs a
        // multiply-add per channel and pixel.
        const SDL_Rect whole = WholePixels(pixels.Center(), pixels.width, pixels.height);
        const std::optional<SDL_Rect> visible = PrepareTarget(whole);
        if (!visible) return;
        FillPendingBackground(color.A8() == 255 ? *visible : SDL_Rect{});
        SDL_Surface& target = *device.Target();
        const std::array<std::uint32_t, 4> bytes = TexelBytes(color);
        const std::uint32_t colour = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24;
        for (int y = visible->y; y < visible->y + visible->h; ++y) {
            auto* row =
                reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * target.pitch);
            FillRowAround(row, visible->x, visible->x + visible->w, y, colour);
        }
        ++quadsDrawn;
        return;
    }
    PrepareRenderer();
    SDL_SetRenderDrawColor(device.Renderer(), color.R8(), color.G8(), color.B8(), color.A8());
    const SDL_FRect rect{pixels.x, pixels.y, pixels.width, pixels.height};
    SDL_RenderFillRectF(device.Renderer(), &rect);
    rendererPending = true;
}

std::optional<Painter::Stretch> Painter::StretchOf(const Texture& texture, const SDL_Rect& from,
                                                   const SDL_Rect& to) {
    const bool wider = to.w != from.w;
    const bool taller = to.h != from.h;
    if (!wider && !taller) return Stretch::None;
    // Stretched quads are drawn here only where smooth filtering would add nothing: the nine
    // slices of rounded panels and shadows, and flat fills.
    const Texture::Flatness flat = texture.FlatnessOf(from.x, from.y, from.w, from.h);
    if (wider && taller) {
        if (flat.rows && flat.columns) return Stretch::Both;
        return std::nullopt;
    }
    if (wider && flat.rows) return Stretch::Sideways;
    if (taller && flat.columns) return Stretch::Down;
    return std::nullopt;
}

void Painter::BlitDirect(const Texture& texture, const SDL_Rect& from, const SDL_Rect& to,
                         Color color, Stretch stretch) {
    const std::optional<SDL_Rect> visible = PrepareTarget(to);
    if (!visible) return;
    SDL_Surface& target = *device.Target();
    const std::array<std::uint32_t, 4> bytes = TexelBytes(color);
    const std::uint32_t* tint = bytes.data();
    const bool plain = tint[0] == 255 && tint[1] == 255 && tint[2] == 255 && tint[3] == 255;
    const bool copy = plain && texture.IsOpaque();
    FillPendingBackground(copy ? *visible : SDL_Rect{});
    const bool sideways = stretch == Stretch::Sideways || stretch == Stretch::Both;
    const bool down = stretch == Stretch::Down || stretch == Stretch::Both;
    for (int y = visible->y; y < visible->y + visible->h; ++y) {
        const int sourceY = down ? from.y : from.y + (y - to.y);
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * target.pitch);
        if (sideways) {
            // One texel across the whole row.
            const std::uint32_t texel = texture.Row(sourceY)[from.x];
            FillRowAround(row, visible->x, visible->x + visible->w, y,
                          plain ? texel : TintTexel(texel, tint));
            continue;
        }
        const Texture::Span span = texture.VisibleSpan(sourceY);
        const int firstX = std::max(visible->x, to.x + (span.begin - from.x));
        const int lastX = std::min(visible->x + visible->w, to.x + (span.end - from.x));
        if (firstX >= lastX) continue;
        const std::uint32_t* source = texture.Row(sourceY) + from.x + (firstX - to.x);
        std::uint32_t* destination = row + firstX;
        const int count = lastX - firstX;
        if (copy) {
            std::copy(source, source + count, destination);
            continue;
        }
        if (!plain) {
            BlendRow<true>(source, destination, count, tint);
            continue;
        }
        // The row's opaque run is copied, the edges around it blended.
        const int solidFirst =
            std::clamp(to.x + (span.solidBegin - from.x), firstX, lastX) - firstX;
        const int solidLast =
            std::clamp(to.x + (span.solidEnd - from.x), firstX + solidFirst, lastX) - firstX;
        BlendRow<false>(source, destination, solidFirst, tint);
        std::copy(source + solidFirst, source + solidLast, destination + solidFirst);
        BlendRow<false>(source + solidLast, destination + solidLast, count - solidLast, tint);
    }
}

std::array<std::uint32_t, 4> Painter::TexelBytes(Color color) const {
    // Tint byte c multiplies texel byte c in TintTexel, so the order has to follow the texel
    // format, or red and blue would change places.
    if (device.TexelFormat() == SDL_PIXELFORMAT_ABGR8888)
        return {color.R8(), color.G8(), color.B8(), color.A8()};
    return {color.B8(), color.G8(), color.R8(), color.A8()};
}

std::optional<SDL_Rect> Painter::PrepareTarget(const SDL_Rect& to) {
    // SDL queues its draws; if pixels were written before the queue is carried out, earlier quads
    // would land on top of this one.
    if (rendererPending) {
        SDL_RenderFlush(device.Renderer());
        rendererPending = false;
    }
    const SDL_Surface& target = *device.Target();
    SDL_Rect area{0, 0, target.w, target.h};
    // PushClip has already cut the last clip to those beneath it, so this one test is enough. An
    // empty clip leaves an empty area, and the next intersection then gives no value.
    if (!clips.empty()) SDL_IntersectRect(&area, &clips.back(), &area);
    SDL_Rect visible;
    if (SDL_IntersectRect(&area, &to, &visible) != SDL_TRUE) return std::nullopt;
    return visible;
}

void Painter::FillPendingBackground(const SDL_Rect& opaque) {
    if (!pendingFill) return;
    // A backdrop over the whole area drawn hides the fill; anything else is drawn over it.
    SDL_Surface& target = *device.Target();
    const bool covered = opaque.x <= baseArea.x && opaque.y <= baseArea.y &&
                         opaque.x + opaque.w >= baseArea.x + baseArea.w &&
                         opaque.y + opaque.h >= baseArea.y + baseArea.h;
    if (!covered) {
        SDL_FillRect(&target, &baseArea,
                     SDL_MapRGBA(target.format, pendingFill->R8(), pendingFill->G8(),
                                 pendingFill->B8(), 255));
    }
    pendingFill.reset();
}

void Painter::FillRowAround(std::uint32_t* row, int left, int right, int y,
                            std::uint32_t colour) const {
    // A row that misses the hidden rectangle, above, below or to either side, is filled in one
    // piece.
    if (!hidden || y < hidden->y || y >= hidden->y + hidden->h || hidden->x >= right ||
        hidden->x + hidden->w <= left) {
        FillRow(row + left, right - left, colour);
        return;
    }
    // A row from 0 to 100 with 30 to 70 hidden is filled from 0 to 30 and from 70 to 100. Where
    // the rectangle reaches past an end, that count is zero or less and FillRow does nothing.
    FillRow(row + left, hidden->x - left, colour);
    const int after = std::max(left, hidden->x + hidden->w);
    FillRow(row + after, right - after, colour);
}

void Painter::PushClipNow(const SDL_Rect& pixels) {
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

void Painter::PopClipNow() {
    if (clips.size() > baseClips) clips.pop_back();
    ApplyClip();
}

void Painter::ApplyClip() {
    // Keeps the SDL renderer in step with `clips`; direct writes read the stack themselves in
    // PrepareTarget.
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
