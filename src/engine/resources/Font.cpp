/*
 * Wraps an open SDL_ttf font, which it owns and closes on destruction, and measures text with it.
 */
#include "engine/resources/Font.h"

#include <SDL2/SDL_ttf.h>

namespace engine {

Font::Font(std::string family, int pixelSize, TTF_Font* font)
    : family(std::move(family)), pixelSize(pixelSize), font(font) {}

Font::~Font() {
    if (font != nullptr) TTF_CloseFont(font);
}

int Font::LineHeight() const { return TTF_FontLineSkip(font); }

void Font::Measure(const std::string& text, int& width, int& height) const {
    width = 0;
    // Empty text still gets the font's height, with width 0.
    height = TTF_FontHeight(font);
    if (!text.empty()) TTF_SizeUTF8(font, text.c_str(), &width, &height);
}

}  // namespace engine
