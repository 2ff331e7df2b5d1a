/*
 * Lays out, measures and draws a text label whose letters may come from three fonts: the label's
 * own, a colour-emoji font and a fallback. Measure lays the text out for one font size and wrap
 * width and keeps the last two results, which the layout inputs, the best-fit search, the Shown
 * queries and Draw share. Setters that alter the line layout call Changed to drop those results.
 * Draw chooses the size through PixelSize, fetches the matching layout, aligns it in the rectangle
 * and paints its runs from cached textures. Layouts are in pixels and rectangles in units, so
 * sizes are divided by the pixels per unit on the way out.
 */
#include "engine/ui/Text.h"

#include <SDL2/SDL_ttf.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>

#include "engine/app/App.h"
#include "engine/render/Painter.h"
#include "engine/render/TextTextureCache.h"
#include "engine/render/Texture.h"
#include "engine/resources/Font.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBinding.h"
#include "engine/ui/UiPainter.h"

namespace engine {

namespace {

// Measures with the label's font, the colour-emoji font scaled to the label's line and the
// fallback font at the label's size.
class FontMeasurer final : public TextLayout::Measurer {
public:
    // The fallback font is opened only when a letter asks for it: most labels never need it.
    FontMeasurer(Font* text, Font* emoji, std::function<Font*()> openFallback)
        : text(text), emoji(emoji), openFallback(std::move(openFallback)) {
        // Brings emoji to the height of the label's line: with fonts 32 and 128 pixels high the
        // scale is 0.25, and an emoji measured 136 wide counts as 34. The scale stays 1 when
        // either font is missing.
        if (text && emoji) {
            emojiScale = static_cast<float>(TTF_FontHeight(text->Get())) /
                         static_cast<float>(TTF_FontHeight(emoji->Get()));
        }
    }

    // A face without a font reports no glyphs. Asking about the fallback face opens that font if
    // this has not been tried yet.
    bool HasGlyph(TextLayout::Face face, char32_t c) override {
        Font* font = FontOf(face);
        return font && TTF_GlyphIsProvided32(font->Get(), static_cast<Uint32>(c));
    }

    float Width(TextLayout::Face face, std::string_view utf8) override {
        Font* font = FontOf(face);
        if (!font || utf8.empty()) return 0;
        int width = 0;
        int height = 0;
        font->Measure(std::string(utf8), width, height);
        return face == TextLayout::Face::Emoji ? width * emojiScale : static_cast<float>(width);
    }

    Font* Fallback() const { return fallback; }
    float EmojiScale() const { return emojiScale; }

private:
    Font* FontOf(TextLayout::Face face) {
        switch (face) {
            case TextLayout::Face::Text:
                return text;
            case TextLayout::Face::Emoji:
                return emoji;
            case TextLayout::Face::Fallback:
                if (!fallbackTried && openFallback) fallback = openFallback();
                // Set even when opening failed, so a missing fallback is not looked up again for
                // the next letter.
                fallbackTried = true;
                return fallback;
        }
        return nullptr;
    }

    Font* text;
    Font* emoji;
    std::function<Font*()> openFallback;
    Font* fallback = nullptr;
    bool fallbackTried = false;
    float emojiScale = 1;
};

constexpr int EmojiPixelSize = 109;  // the one size the colour-emoji font has

}  // namespace

// The text laid out at one pixel size and wrap width, which together are the key Measure searches
// by. The font pointers are borrowed and may be null; without a text font there are no lines.
struct Text::Measured {
    Font* textFont = nullptr;
    Font* emojiFont = nullptr;
    Font* fallbackFont = nullptr;
    int pixelSize = 0;
    int wrapWidth = -1;  // pixels, -1 when not wrapped
    std::vector<TextLayout::Line> lines;
    float widest = 0;  // pixels
    bool cutsWord = false;
    int lineSkip = 0;    // pixels, spacing applied
    int fontHeight = 0;  // pixels
    // Pixels the fallback's runs are raised so that both fonts share one baseline: the CJK
    // fallback has a taller ascent than the text font, and runs are placed by their top.
    int fallbackRise = 0;
    float emojiScale = 1;
    // The last line counts with its font height and those before it with the line skip: three
    // lines with a skip of 40 and a height of 36 take 116 pixels.
    float Height() const {
        return lines.empty() ? 0.0f
                             : static_cast<float>((lines.size() - 1) * lineSkip + fontHeight);
    }
};

// Labels let the pointer through unless told otherwise, so text on a button does not take the
// press meant for the button.
Text::Text() { SetRaycastTarget(false); }

// Defined here, where Measured is complete, because destroying the unique_ptrs to it needs the
// full type.
Text::~Text() = default;

void Text::SetText(std::string value) {
    // Setting the same text again keeps the saved layouts and does not mark the layout dirty.
    if (text == value) return;
    text = std::move(value);
    Changed();
}

void Text::SetFontFamily(std::string family) {
    if (font == family) return;
    font = std::move(family);
    Changed();
}

void Text::SetFontSize(int value) {
    // Clamped before the comparison, so 0 and -5 both count as 1.
    value = std::max(1, value);
    if (fontSize == value) return;
    fontSize = value;
    Changed();
}

void Text::SetWrap(bool value) {
    if (wrap == value) return;
    wrap = value;
    Changed();
}

void Text::SetLineSpacing(float value) {
    if (lineSpacing == value) return;
    lineSpacing = value;
    Changed();
}

// The saved line layouts hold no outline: callers take it off the wrap width and add it to the
// result. The preferred size does include it, hence the dirty mark.
void Text::SetOutline(Color color, float width) {
    outlineColor = color;
    outlineWidth = std::max(0.0f, width);
    MarkLayoutDirty();
}

// The shadow is not part of the measured size, so changing it needs no new layout.
void Text::SetShadow(Color color, Vector2 offset) {
    shadowColor = color;
    shadowOffset = offset;
}

void Text::SetBestFit(bool value, int minSize) {
    bestFit = value;
    bestFitMinSize = std::max(1, minSize);
}

void Text::Changed() {
    // The remembered best-fit size has to go with the layouts, since PixelSize would return it
    // again for an unchanged rectangle.
    lastFit = {};
    measured[0].reset();
    measured[1].reset();
    MarkLayoutDirty();
}

// Returns a reference into a cache of two entries, and a miss discards the older one. A caller
// must therefore finish PixelSize, which may measure many sizes, before it takes the reference it
// goes on to use.
const Text::Measured& Text::Measure(int pixelSize, float wrapWidthPixels) const {
    // Cutting the width to whole pixels gives an exact key: 200.2 and 200.7 find the same entry. A
    // width of zero or less turns wrapping off.
    const int wrapWidth = wrap && wrapWidthPixels > 0 ? static_cast<int>(wrapWidthPixels) : -1;
    for (const std::unique_ptr<Measured>& entry : measured) {
        if (entry && entry->pixelSize == pixelSize && entry->wrapWidth == wrapWidth) return *entry;
    }
    auto result = std::make_unique<Measured>();
    result->pixelSize = pixelSize;
    result->wrapWidth = wrapWidth;
    Resources* resources = FindResources();
    if (resources != nullptr) {
        result->textFont = FontOf(*resources, pixelSize);
        try {
            result->emojiFont = &resources->GetFont(EmojiFont, EmojiPixelSize);
        } catch (const ResourceError&) {
            result->emojiFont = nullptr;  // letters still show; emoji are left out
        }
    }
    FontMeasurer measurer(result->textFont, result->emojiFont, [this, resources, pixelSize] {
        return resources != nullptr ? FallbackFontOf(*resources, pixelSize) : nullptr;
    });
    result->emojiScale = measurer.EmojiScale();
    // Without a text font the result stays empty, which callers see as no lines and a size of
    // zero.
    if (result->textFont) {
        result->lines =
            TextLayout::Lay(text, measurer, static_cast<float>(wrapWidth), wrapWidth > 0);
        for (const TextLayout::Line& line : result->lines) {
            result->widest = std::max(result->widest, line.width);
            result->cutsWord = result->cutsWord || line.cutsWord;
        }
        result->fontHeight = TTF_FontHeight(result->textFont->Get());
        result->lineSkip =
            static_cast<int>(std::lround(result->textFont->LineHeight() * lineSpacing));
    }
    // Read after Lay, because the fallback font is opened during layout, when a letter asks for
    // it.
    result->fallbackFont = measurer.Fallback();
    if (result->textFont && result->fallbackFont) {
        // With ascents of 44 for the fallback and 36 for the text font, the fallback's runs go up
        // by 8 pixels.
        result->fallbackRise =
            TTF_FontAscent(result->fallbackFont->Get()) - TTF_FontAscent(result->textFont->Get());
    }
    // Two entries: the one-line measure layout asks for, and the wrapped one drawing uses.
    measured[1] = std::move(measured[0]);
    measured[0] = std::move(result);
    return *measured[0];
}

// Gives the font size in pixels: 24 units at 1.5 pixels per unit make 36. With best fit it steps
// down from there, one pixel at a time, until the text fits the rectangle. Trying a size can mean
// laying the text out anew, so the answer is remembered with the rectangle and scale it was found
// for.
int Text::PixelSize(float pixelsPerUnit, float wrapWidthUnits, float heightUnits) const {
    const int full = std::max(1, static_cast<int>(std::lround(fontSize * pixelsPerUnit)));
    if (!bestFit) return full;
    if (lastFit.width == wrapWidthUnits && lastFit.height == heightUnits &&
        lastFit.pixelsPerUnit == pixelsPerUnit) {
        return lastFit.pixelSize;
    }
    lastFit = {wrapWidthUnits, heightUnits, pixelsPerUnit, full};
    const int smallest = std::max(1, static_cast<int>(std::lround(bestFitMinSize * pixelsPerUnit)));
    const float outline = 2 * outlineWidth * pixelsPerUnit;
    int largestCuttingWords = 0;  // the largest size that fits only by cutting a word
    for (int size = full; size >= smallest; --size) {
        const Measured& m = Measure(size, wrapWidthUnits * pixelsPerUnit - outline);
        // Half a pixel of tolerance keeps rounding in the unit conversion from rejecting a size
        // that fits exactly.
        if (m.widest + outline > wrapWidthUnits * pixelsPerUnit + 0.5f ||
            m.Height() + outline > heightUnits * pixelsPerUnit + 0.5f) {
            continue;
        }
        if (!m.cutsWord) {
            lastFit.pixelSize = size;
            return size;
        }
        // Sizes run downwards, so the first one noted is the largest. It is held back because a
        // smaller size may still fit with its words whole.
        if (largestCuttingWords == 0) largestCuttingWords = size;
    }
    // If 40 to 31 are too tall, 30 fits with a cut word and 24 fits without, the loop has returned
    // 24. Had no size kept its words whole, the result would be 30, and had nothing fitted, the
    // smallest size.
    lastFit.pixelSize = largestCuttingWords > 0 ? largestCuttingWords : smallest;
    return lastFit.pixelSize;
}

// Uses the same size and wrap width as Draw, so the lines break where the drawn ones do. The runs
// of a line, which may use different fonts, are joined again.
std::vector<std::string> Text::ShownLines() const {
    const engine::Rect rect = GetRectTransform().LocalRect();
    const float ppu = PixelsPerUnit();
    const Measured& m =
        Measure(PixelSize(ppu, rect.width, rect.height), (rect.width - 2 * outlineWidth) * ppu);
    std::vector<std::string> shown;
    for (const TextLayout::Line& line : m.lines) {
        std::string lineText;
        for (const TextLayout::Run& run : line.runs) lineText += run.text;
        shown.push_back(std::move(lineText));
    }
    return shown;
}

Text::ShownBlock Text::Shown() const {
    if (text.empty()) return {};
    const engine::Rect rect = GetRectTransform().LocalRect();
    const float ppu = PixelsPerUnit();
    const Measured& m =
        Measure(PixelSize(ppu, rect.width, rect.height), (rect.width - 2 * outlineWidth) * ppu);
    // The outline counts here when its colour is visible, whereas the preferred sizes include its
    // width regardless.
    const float outline = outlineColor.a > 0 ? 2 * outlineWidth : 0;
    return {{std::ceil(m.widest) / ppu + outline, m.Height() / ppu + outline}, m.cutsWord};
}

void Text::CalculateLayoutInputHorizontal() {
    const float ppu = PixelsPerUnit();
    // Measured unwrapped and at the full font size. Best fit is left aside, because it depends on
    // the rectangle that this width helps to decide.
    const Measured& m = Measure(std::max(1, static_cast<int>(std::lround(fontSize * ppu))), -1);
    // Rounded up to a whole pixel so that a rectangle of this width does not wrap the last word:
    // 120.3 pixels at 2 pixels per unit give 60.5 units. Unrounded, 60.15 units would come back as
    // 120.3 and be cut to 120, too narrow for the line.
    preferredWidth = std::ceil(m.widest) / ppu + 2 * outlineWidth;
}

// The height follows from how the text wraps in the rectangle's current width, so the horizontal
// result has to be applied before this runs.
void Text::CalculateLayoutInputVertical() {
    const float ppu = PixelsPerUnit();
    const float width = GetRectTransform().Size().x;
    const Measured& m = Measure(std::max(1, static_cast<int>(std::lround(fontSize * ppu))),
                                (width - 2 * outlineWidth) * ppu);
    preferredHeight = m.Height() / ppu + 2 * outlineWidth;
}

Font* Text::FallbackFontOf(Resources& resources, int pixelSize) const {
    // Bold and condensed labels (titles, buttons) take the bold fallback, the rest the regular.
    const std::string& family = font.empty() ? std::string(DefaultFont) : font;
    // Part of the name is enough for the two spellings of bold, while "Condensed" has to be the
    // whole name.
    const bool bold = family.find("Bold") != std::string::npos ||
                      family.find("bold") != std::string::npos || family == "Condensed";
    const char* fallback = bold ? FallbackBoldFont : FallbackFont;
    // A fallback family that is not there is an ordinary case and ends here, before GetFont could
    // throw.
    if (!resources.Fonts().HasFamily(fallback)) return nullptr;
    try {
        return &resources.GetFont(fallback, pixelSize);
    } catch (const ResourceError&) {
        return nullptr;  // letters of the other scripts are left out, the rest still shows
    }
}

Font* Text::FontOf(Resources& resources, int pixelSize) const {
    try {
        return &resources.GetFont(font.empty() ? DefaultFont : font, pixelSize);
    } catch (const ResourceError& error) {
        // Measure asks for the font again on each miss, so the flag limits the warning to one per
        // label.
        if (!fontWarned) spdlog::warn("Label '{}' has no font: {}", GetNode().Path(), error.what());
        fontWarned = true;
        return nullptr;
    }
}

// A scene may run without an app; Measure then yields an empty layout.
Resources* Text::FindResources() const {
    if (!GetScene().HasApp()) return nullptr;
    return &GetApp().GetResources();
}

void Text::Draw(UiPainter& painter, const Affine2& toScreen, float alpha) const {
    if (text.empty()) return;
    const engine::Rect rect = GetRectTransform().LocalRect();
    // Tested before measuring, so a label out of view costs no layout.
    if (painter.IsClippedAway(toScreen, rect)) return;
    const float ppu = PixelsPerUnit();
    const int pixelSize = PixelSize(ppu, rect.width, rect.height);
    const Measured& m = Measure(pixelSize, (rect.width - 2 * outlineWidth) * ppu);
    if (m.lines.empty() || !m.textFont) return;

    const int outline = outlineColor.a > 0 ? static_cast<int>(std::lround(outlineWidth * ppu)) : 0;
    TextTextureCache::Style style;
    // The style holds opaque colours and the opacity is left to the quad, so a fading label keeps
    // asking for the same texture.
    if (outline > 0) {
        style.outlineWidth = outline;
        style.fill = GetColor().WithAlpha(1);
        style.outline = outlineColor.WithAlpha(1);
    }
    // Plain runs are rendered white and tinted; outlined runs carry their colours.
    const Color tint = Tint();
    const float opacity = GetColor().a * tint.a * alpha;
    // An outlined texture already contains the label's colour, and multiplying by it again would
    // darken the letters, so those runs get the tint alone.
    const Color fill = outline > 0 ? Color(tint.r, tint.g, tint.b, opacity)
                                   : Color(GetColor().r * tint.r, GetColor().g * tint.g,
                                           GetColor().b * tint.b, opacity);
    const Color shade{shadowColor.r, shadowColor.g, shadowColor.b, shadowColor.a * opacity};

    // The block of lines is aligned in the rectangle, each line within the block's width.
    const float unit = 1 / ppu;
    const float blockWidth = std::ceil(m.widest) * unit;
    const float blockHeight = m.Height() * unit;
    // At a fraction of 0.5 a block 120 wide in a rectangle of 200 starts 40 from the left.
    // Vertically the share of free space is taken off the top edge, because y grows upwards.
    const float blockLeft = rect.x + (rect.width - blockWidth) * HorizontalFraction(alignment);
    float blockTop = rect.YMax() - (rect.height - blockHeight) * VerticalFraction(alignment);
    // Whole screen pixels keep the glyphs sharp when the label is drawn unrotated at 1:1.
    float snapX = 0;
    if (std::abs(toScreen.b) < 1e-4f && std::abs(toScreen.c) < 1e-4f && toScreen.a > 0) {
        const Vector2 screen = toScreen.TransformPoint({blockLeft, blockTop});
        // The correction is found in screen pixels and divided back into units: at a scale of 2, a
        // left edge at 100.3 moves by -0.15 units to land on 100.
        snapX = (std::round(screen.x) - screen.x) / toScreen.a;
        blockTop += (std::round(screen.y) - screen.y) / toScreen.d;
    }
    Painter& base = painter.Base();
    TextTextureCache& cache = painter.Texts();
    for (std::size_t i = 0; i < m.lines.size(); ++i) {
        const TextLayout::Line& line = m.lines[i];
        // The offset within the block is rounded to whole pixels to stay on the snapped grid: 41
        // free pixels at a fraction of 0.5 give 21.
        const float lineLeft =
            blockLeft + snapX +
            std::round((std::ceil(m.widest) - line.width) * HorizontalFraction(alignment)) * unit;
        const float lineTop = blockTop - static_cast<float>(i * m.lineSkip) * unit;
        for (const TextLayout::Run& run : line.runs) {
            const float runLeft = lineLeft + std::round(run.x) * unit;
            if (run.face == TextLayout::Face::Emoji) {
                if (!m.emojiFont) continue;
                // This texture supplies the height needed to work out the emoji's place; the one
                // drawn is fetched below, once its size on screen is known.
                const Texture* glyphs = cache.Get(*m.emojiFont, run.text);
                if (!glyphs) continue;
                const float width = run.width * unit;
                // The measurer has already scaled the widths it reports, but the texture's height
                // is still that of the emoji font's own size.
                const float height = glyphs->Height() * m.emojiScale * unit;
                // Centres the emoji in the line: 36 pixels of line and 32 of emoji leave 2 above
                // and 2 below.
                const float top = lineTop - (m.fontHeight * unit - height) * 0.5f;
                const engine::Rect place{runLeft, top - height, width, height};
                // Resampled once to the size they cover on screen, not on every frame.
                TextTextureCache::Style drawn;
                if (const auto pixels = base.PixelRect(toScreen, place)) {
                    drawn.drawnWidth = pixels->w;
                    drawn.drawnHeight = pixels->h;
                }
                const Texture* texture = cache.Get(*m.emojiFont, run.text, drawn);
                if (!texture) continue;
                // White keeps the emoji's own colours; the label's colour reaches it through the
                // opacity alone, and it gets no shadow.
                base.DrawQuad(*texture, {0, 0, texture->Width(), texture->Height()}, toScreen,
                              place, Color(1, 1, 1, opacity));
                continue;
            }
            const bool fallback = run.face == TextLayout::Face::Fallback;
            Font* runFont = fallback ? m.fallbackFont : m.textFont;
            if (!runFont) continue;
            const Texture* texture = cache.Get(*runFont, run.text, style);
            if (!texture) continue;
            const float runTop = lineTop + static_cast<float>(fallback ? m.fallbackRise : 0) * unit;
            // The texture includes the outline around the letters, so the quad starts that much
            // further left and higher, which leaves the letters where a plain run would have them.
            const engine::Rect place{runLeft - outline * unit,
                                     runTop + outline * unit - texture->Height() * unit,
                                     texture->Width() * unit, texture->Height() * unit};
            const Sprite::PixelRect source{0, 0, texture->Width(), texture->Height()};
            // Drawn first so that the run covers its own shadow. The offset is in the label's
            // units, with positive y upwards.
            if (shade.a > 0) {
                base.DrawQuad(
                    *texture, source, toScreen,
                    {place.x + shadowOffset.x, place.y + shadowOffset.y, place.width, place.height},
                    shade);
            }
            base.DrawQuad(*texture, source, toScreen, place, fill);
        }
    }
}

// The style is applied first and the single properties after it, so a property given beside a
// style overrides that part of it.
void Text::BindProperties(PropertyBinder& binder) {
    std::string style;
    binder.Value("style", style);
    std::optional<UiTheme> theme;
    // Labels that name neither a style nor a font skip the theme lookup.
    if (!style.empty() || binder.Has("font")) theme = UiBinding::Theme(binder);
    if (!style.empty() && theme) {
        try {
            // Fetched whole before the first assignment, so a style that throws is reported and
            // leaves the label's values as they were.
            const UiTheme::TextStyle look = theme->Text(style);
            font = look.font;
            fontSize = look.size;
            SetColor(look.color);
            outlineColor = look.outlineColor;
            outlineWidth = look.outlineWidth;
            shadowColor = look.shadowColor;
            shadowOffset = look.shadowOffset;
        } catch (const std::invalid_argument& error) {
            binder.Problem(binder.Describe("style") + ": " + error.what());
        }
    }
    binder.Value("text", text);
    if (binder.Has("font")) {
        std::string family;
        binder.Value("font", family);
        // With a theme the given name is translated by FontFamily; without one it is taken as the
        // family itself.
        font = theme ? theme->FontFamily(family) : family;
    }
    binder.Value("fontSize", fontSize);
    // Bound straight into the field, past SetFontSize, so the lower limit of 1 is applied again
    // here.
    fontSize = std::max(1, fontSize);
    // The colour, like the raycast flag below, sits behind a getter and setter, so it is read into
    // a local, bound and written back.
    Color color = GetColor();
    UiBinding::BindColor(binder, "color", color);
    SetColor(color);
    UiBinding::BindAlignment(binder, "alignment", alignment);
    binder.Value("wrap", wrap);
    binder.Value("lineSpacing", lineSpacing);
    UiBinding::BindColor(binder, "outlineColor", outlineColor);
    binder.Value("outlineWidth", outlineWidth);
    UiBinding::BindColor(binder, "shadowColor", shadowColor);
    binder.Value("shadowOffset", shadowOffset);
    binder.Value("bestFit", bestFit);
    binder.Value("bestFitMinSize", bestFitMinSize);
    bool raycast = RaycastTarget();
    binder.Value("raycastTarget", raycast);
    SetRaycastTarget(raycast);
}

}  // namespace engine
