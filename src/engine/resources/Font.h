#pragma once

#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// One TrueType face opened at one pixel size.
class Font final {
public:
    Font(std::string family, int pixelSize, TTF_Font* font);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    const std::string& Family() const { return family; }
    int PixelSize() const { return pixelSize; }
    TTF_Font* Get() const { return font; }
    int LineHeight() const;
    // Width and height of one line of UTF-8 text in pixels.
    void Measure(const std::string& text, int& width, int& height) const;

private:
    std::string family;
    int pixelSize;
    TTF_Font* font;
};

}  // namespace engine
