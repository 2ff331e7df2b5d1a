#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Font;
class Resources;

// A label: text in a font, size and colour, aligned in its rectangle, wrapped at its width or
// kept on one line, with line spacing and an optional outline or drop shadow. Letters it cannot
// draw come from the colour-emoji font, or else from the fallback font (Chinese, Japanese,
// Korean), in the same line. It is drawn at the screen's
// pixel size, so it stays crisp at any canvas scale, and is rendered again only when what it
// shows changes (the engine's text cache keeps its runs). Its preferred size (the whole text on one
// line; the wrapped height at its width) lets layout groups and size fitters size it.
class Text final : public Graphic {
public:
    Text();
    ~Text() override;

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    const std::string& FontFamily() const { return font; }
    // A font family of resources/Fonts/Fonts.json ("Regular", "Bold").
    void SetFontFamily(std::string family);
    int FontSize() const { return fontSize; }
    void SetFontSize(int value);
    Alignment GetAlignment() const { return alignment; }
    void SetAlignment(Alignment value) { alignment = value; }
    bool Wrap() const { return wrap; }
    void SetWrap(bool value);
    float LineSpacing() const { return lineSpacing; }
    void SetLineSpacing(float value);
    Color OutlineColor() const { return outlineColor; }
    float OutlineWidth() const { return outlineWidth; }
    void SetOutline(Color color, float width);
    Color ShadowColor() const { return shadowColor; }
    Vector2 ShadowOffset() const { return shadowOffset; }
    void SetShadow(Color color, Vector2 offset);
    // Shrinks the font, down to `minSize`, until the text fits the rectangle (prices, amounts).
    // A wrapped label shrinks further rather than cut a word across lines ("1.5K-250" / "K"),
    // and cuts one only when no size down to `minSize` keeps every word whole.
    bool BestFit() const { return bestFit; }
    void SetBestFit(bool value, int minSize);
    // The lines as drawn in the label's rectangle now (best fit and wrapping applied).
    std::vector<std::string> ShownLines() const;
    // What the drawn lines take as drawn now: their block's size in the label's own units
    // (outline included), and whether a word had to be cut across two lines. A block larger
    // than the rectangle spills out of it.
    struct ShownBlock {
        Vector2 size;
        bool cutsWord = false;
    };
    ShownBlock Shown() const;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    float MinWidth() const override { return 0; }
    float PreferredWidth() const override { return preferredWidth; }
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override { return preferredHeight; }
    float FlexibleHeight() const override { return -1; }

    void Draw(UiPainter& painter, const Affine2& toScreen, float alpha) const override;
    void BindProperties(PropertyBinder& binder) override;

    static constexpr const char* DefaultFont = "Regular";
    static constexpr const char* EmojiFont = "Emoji";
    // Letters that neither the label's font nor the emoji font has (Chinese, Japanese, Korean).
    static constexpr const char* FallbackFont = "Fallback";
    static constexpr const char* FallbackBoldFont = "FallbackBold";

private:
    struct Measured;

    const Measured& Measure(int pixelSize, float wrapWidthPixels) const;
    int PixelSize(float pixelsPerUnit, float wrapWidthUnits, float heightUnits) const;
    Font* FontOf(Resources& resources, int pixelSize) const;
    Font* FallbackFontOf(Resources& resources, int pixelSize) const;
    Resources* FindResources() const;
    void Changed();

    std::string text;
    std::string font;
    int fontSize = 24;
    Alignment alignment = Alignment::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1;
    Color outlineColor = Color::Clear();
    float outlineWidth = 0;
    Color shadowColor = Color::Clear();
    Vector2 shadowOffset{0, 0};
    bool bestFit = false;
    int bestFitMinSize = 10;
    float preferredWidth = 0;
    float preferredHeight = 0;

    mutable std::unique_ptr<Measured> measured[2];
    mutable bool fontWarned = false;
    struct Fit {
        float width = -1, height = -1, pixelsPerUnit = -1;
        int pixelSize = 0;
    };
    mutable Fit lastFit;  // best fit is searched again only when the rectangle changes
};

}  // namespace engine
