#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Breaks a label's text into lines and each line into runs of one font: the label's own font
// for letters (Latin, Cyrillic), the colour-emoji font for what the first one cannot draw, and
// the fallback font (Chinese, Japanese, Korean) for what neither can, so that "Привет 💎 x3"
// and "たまご 💎 x3" each come out as one line. Wrapping breaks at spaces, or inside a word that
// alone is wider than the line (a line so cut says so, unless the cut lies beside a Chinese,
// Japanese or Korean letter, where any place is a fair break); '\n' always breaks. Widths come
// from a measurer, so the arithmetic is checked without fonts.
class TextLayout final {
public:
    enum class Face { Text = 0, Emoji = 1, Fallback = 2 };

    // What the layout needs to know of the fonts.
    class Measurer {
    public:
        virtual ~Measurer() = default;
        virtual bool HasGlyph(Face face, char32_t codepoint) = 0;
        virtual float Width(Face face, std::string_view utf8) = 0;
    };

    struct Run {
        Face face = Face::Text;
        std::string text;
        float x = 0;  // from the line's start
        float width = 0;
    };

    struct Line {
        std::vector<Run> runs;
        float width = 0;
        // The line ends inside a word ("1.5K-250" of "1.5K-250K"): no blank was there to break.
        bool cutsWord = false;
    };

    // `maxWidth` <= 0 or `wrap` false lays every paragraph out on one line.
    static std::vector<Line> Lay(std::string_view text, Measurer& measurer, float maxWidth,
                                 bool wrap);
    // Decodes one UTF-8 code point at `offset` and advances it; bad bytes read as U+FFFD.
    static char32_t NextCodepoint(std::string_view text, std::size_t& offset);
};

}  // namespace engine
