#pragma once

#include <string>

#include "engine/core/Vector2.h"
#include "engine/render/Renderable.h"
#include "engine/render/TextTextureCache.h"

namespace engine {

// A text label in the world. The font size is in pixels at 100 pixels per world unit (so 32 is
// 0.32 units tall); it is rendered at the pixel size the camera shows, for crisp letters, and
// only again when the text, font or style changes. Alignment places the text box around the
// node's origin.
class TextRenderer final : public Renderable {
public:
    enum class VerticalAlign { Top, Middle, Bottom };
    using Align = TextTextureCache::Align;

    const std::string& Text() const { return text; }
    void SetText(std::string newText) { text = std::move(newText); }
    const std::string& FontFamily() const { return fontFamily; }
    void SetFontFamily(std::string family) { fontFamily = std::move(family); }
    float FontSize() const { return fontSize; }
    void SetFontSize(float size) { fontSize = size; }
    Align Alignment() const { return align; }
    void SetAlignment(Align newAlign) { align = newAlign; }
    VerticalAlign GetVerticalAlign() const { return verticalAlign; }
    void SetVerticalAlign(VerticalAlign newAlign) { verticalAlign = newAlign; }
    // Wrap width in world units; 0 keeps one line.
    float WrapWidth() const { return wrapWidth; }
    void SetWrapWidth(float width) { wrapWidth = width; }
    void SetOutline(int widthPixels, Color color);

    // Size of the text in world units at scale 1 (0 for no text).
    Vector2 MeasuredSize() const { return measured; }

    void Draw(DrawContext& context) override;
    Rect WorldBounds() const override;

    void BindProperties(PropertyBinder& binder) override;

private:
    Rect LocalBox() const;

    std::string text;
    std::string fontFamily = "Regular";
    float fontSize = 32;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float wrapWidth = 0;
    int outlineWidth = 0;
    Color outlineColor = Color::Black();
    Vector2 measured;  // from the last drawing
};

}  // namespace engine
