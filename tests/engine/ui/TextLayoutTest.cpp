/*
 * Checks how text is broken into lines and how each line is split into runs of one font face. A
 * fake measurer with fixed widths stands in for real fonts, so the expected breaks can be worked
 * out by counting letters. The layout asks it which face has a glyph and how wide a piece of text
 * is; the tests then compare the text, cut flags, faces and positions that come back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/TextLayout.h"

namespace engine {
namespace {

// Letters are 10 wide, an emoji 20; the text face has Latin and Cyrillic, the fallback face
// Japanese kana and Chinese letters, the emoji face the rest.
class FakeMeasurer final : public TextLayout::Measurer {
public:
    bool HasGlyph(TextLayout::Face face, char32_t c) override {
        const bool cjk = c >= 0x3000 && c < 0xA000;
        switch (face) {
            case TextLayout::Face::Text:
                return c < 0x2000;
            case TextLayout::Face::Fallback:
                return cjk;
            case TextLayout::Face::Emoji:
                // Kana and ideographs lie above 0x2600 as well, so they are excluded here to leave
                // them to the fallback face alone.
                return c >= 0x2600 && !cjk;
        }
        return false;
    }
    float Width(TextLayout::Face face, std::string_view utf8) override {
        float width = 0;
        std::size_t offset = 0;
        while (offset < utf8.size()) {
            // NextCodepoint moves offset past what it read, which is what ends this loop; widths
            // count code points, not bytes.
            const char32_t c = TextLayout::NextCodepoint(utf8, offset);
            if (face != TextLayout::Face::Emoji)
                width += 10;
            else if (c >= 0x1F000 && !(c >= 0x1F3FB && c <= 0x1F3FF))
                width += 20;
        }
        return width;
    }
};

std::vector<std::string> LineTexts(const std::vector<TextLayout::Line>& lines) {
    std::vector<std::string> texts;
    for (const TextLayout::Line& line : lines) {
        std::string text;
        // Joining the runs hides the split by face, so a test compares line breaks alone; a line
        // without runs stays as an empty string.
        for (const TextLayout::Run& run : line.runs) text += run.text;
        texts.push_back(text);
    }
    return texts;
}

TEST(TextLayoutTest, BreaksLinesAtBlanksAndInsideLongWords) {
    struct Case {
        const char* text;
        float maxWidth;
        bool wrap;
        std::vector<std::string> lines;
    };
    // At 10 a letter, "Hello" takes 50 of 60 and "Hello w" would take 70, so the line breaks at
    // the blank, which is dropped. "Привет" is exactly 60 and still fits: the limit is inclusive.
    // Explicit newlines break even with wrapping off, and an empty line between them is kept.
    const Case cases[] = {
        {"Hello world", 1000, true, {"Hello world"}},
        {"Hello world", 60, true, {"Hello", "world"}},
        {"Hello world", 60, false, {"Hello world"}},
        {"one two three", 75, true, {"one two", "three"}},
        {"ab   cd", 30, true, {"ab", "cd"}},
        {"abcdefghij", 35, true, {"abc", "def", "ghi", "j"}},
        {"a\nb", 1000, true, {"a", "b"}},
        {"a\r\n\nb", 1000, false, {"a", "", "b"}},
        {"Привет мир", 60, true, {"Привет", "мир"}},
    };
    FakeMeasurer measurer;
    for (const Case& c : cases)
        EXPECT_EQ(LineTexts(TextLayout::Lay(c.text, measurer, c.maxWidth, c.wrap)), c.lines)
            << '"' << c.text << "\" in " << c.maxWidth;
}

TEST(TextLayoutTest, ALineCutInsideAWordOfLettersSaysSo) {
    struct Case {
        const char* text;
        float maxWidth;
        std::vector<bool> cuts;  // per line
    };
    // The flag belongs to the line before the cut. "ab 12345" at 30 gives "ab", "123", "45": the
    // first ends at a blank, the second inside the number, the last at the end of the text. In
    // "5-10分" the break falls before the ideograph, which counts as fair.
    const Case cases[] = {
        {"Hello world", 60, {false, false}},
        {"1.5K-250K", 80, {true, false}},
        {"abcdefghij", 35, {true, true, true, false}},
        {"ランダムな生き物", 40, {false, false}},  // any place is a fair break here
        {"5-10分", 40, {false, false}},
        {"ab 12345", 30, {false, true, false}},
    };
    FakeMeasurer measurer;
    for (const Case& c : cases) {
        std::vector<bool> cuts;
        for (const TextLayout::Line& line : TextLayout::Lay(c.text, measurer, c.maxWidth, true))
            cuts.push_back(line.cutsWord);
        EXPECT_EQ(cuts, c.cuts) << '"' << c.text << "\" in " << c.maxWidth;
    }
}

TEST(TextLayoutTest, SplitsLettersAndEmojiIntoRunsOfOneFace) {
    FakeMeasurer measurer;
    const std::vector<TextLayout::Line> lines =
        TextLayout::Lay("Цена 💎👍🏽 x3", measurer, 0, false);
    // The sizes are asserted, not just expected, because the lines and runs are indexed right
    // after.
    ASSERT_EQ(lines.size(), 1u);
    const std::vector<TextLayout::Run>& runs = lines[0].runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].face, TextLayout::Face::Text);
    EXPECT_EQ(runs[0].text, "Цена ");
    EXPECT_EQ(runs[1].face, TextLayout::Face::Emoji);
    EXPECT_EQ(runs[1].text, "💎👍🏽") << "the skin tone stays with its emoji";
    // "Цена " is five letters of 10, so the emoji start at 50; two of 20 with a weightless skin
    // tone put " x3" at 90, and its 30 make 120.
    EXPECT_FLOAT_EQ(runs[1].x, 50);
    EXPECT_FLOAT_EQ(runs[1].width, 40);
    EXPECT_EQ(runs[2].text, " x3");
    EXPECT_FLOAT_EQ(runs[2].x, 90);
    EXPECT_FLOAT_EQ(lines[0].width, 120);
}

TEST(TextLayoutTest, ReadsBrokenUtf8AsReplacementCharacters) {
    // 0xFF can never occur in UTF-8, and 0xE2 opens a three-byte sequence of which just two bytes
    // are there. Each gives one replacement character, the second one using up both remaining
    // bytes.
    const std::string text = "a\xFF\xE2\x82";
    std::size_t offset = 0;
    EXPECT_EQ(TextLayout::NextCodepoint(text, offset), U'a');
    EXPECT_EQ(TextLayout::NextCodepoint(text, offset), 0xFFFDu);
    EXPECT_EQ(TextLayout::NextCodepoint(text, offset), 0xFFFDu);
    EXPECT_EQ(offset, text.size()) << "a cut-off sequence ends the text instead of reading past it";
}

}  // namespace
}  // namespace engine
