/*
 * Breaks UTF-8 text into lines and each line into runs of one font. Lay cuts the text at line
 * feeds and passes each paragraph to LayParagraph, which groups its code points into clusters,
 * fills lines word by word and turns each range of clusters into a line through BuildLine.
 * Clusters hold byte offsets into the paragraph rather than text, so they only make sense together
 * with the view they were made from; runs copy their text and can outlive it. Glyph coverage and
 * widths come from the measurer alone.
 */
#include "engine/ui/TextLayout.h"

namespace engine {

namespace {

// The smallest piece a line break keeps whole: bytes [begin, end) of the paragraph, drawn with one
// face.
struct Cluster {
    TextLayout::Face face;
    std::size_t begin;
    std::size_t end;
    bool space;
};

// True for a zero-width joiner, a variation selector, a skin tone, the enclosing keycap or a tag
// character: code points that modify the emoji before them.
bool JoinsPrevious(char32_t c) {
    return c == 0x200D || c == 0xFE0F || c == 0xFE0E || (c >= 0x1F3FB && c <= 0x1F3FF) ||
           c == 0x20E3 || (c >= 0xE0020 && c <= 0xE007F);
}

// Splits one paragraph into clusters of one face: a letter, a space, or an emoji with its
// joiners, variation selectors and skin tones.
std::vector<Cluster> Clusters(std::string_view text, TextLayout::Measurer& measurer) {
    std::vector<Cluster> clusters;
    std::size_t offset = 0;
    bool joinNext = false;
    while (offset < text.size()) {
        const std::size_t begin = offset;
        const char32_t c = TextLayout::NextCodepoint(text, offset);
        // Only an emoji cluster can grow. A woman, a joiner and a girl (4 + 3 + 4 bytes) become
        // one 11-byte cluster: the joiner attaches by itself, the girl because joinNext is set.
        const bool attaches = !clusters.empty() &&
                              clusters.back().face == TextLayout::Face::Emoji &&
                              (joinNext || JoinsPrevious(c));
        joinNext = c == 0x200D;
        if (attaches) {
            clusters.back().end = offset;
            continue;
        }
        const bool space = c == ' ' || c == '\t';
        TextLayout::Face face = TextLayout::Face::Text;
        // The label's own font wins whenever it has the glyph. Blanks skip the question and stay
        // Text, and so does a code point that none of the three fonts can draw.
        if (!space && !measurer.HasGlyph(TextLayout::Face::Text, c)) {
            if (measurer.HasGlyph(TextLayout::Face::Emoji, c)) {
                face = TextLayout::Face::Emoji;
            } else if (measurer.HasGlyph(TextLayout::Face::Fallback, c)) {
                face = TextLayout::Face::Fallback;
            }
        }
        clusters.push_back({face, begin, offset, space});
    }
    return clusters;
}

// Width of clusters [first, last) measured run by run.
float MeasureClusters(std::string_view text, const std::vector<Cluster>& clusters,
                      std::size_t first, std::size_t last, TextLayout::Measurer& measurer) {
    float width = 0;
    std::size_t runStart = first;
    for (std::size_t i = first; i <= last; ++i) {
        // The test for i == last must come first: last may equal clusters.size(), and the step at
        // last exists only to close the final run.
        if (i == last || clusters[i].face != clusters[runStart].face) {
            if (i > runStart) {
                const std::size_t begin = clusters[runStart].begin;
                width += measurer.Width(clusters[runStart].face,
                                        text.substr(begin, clusters[i - 1].end - begin));
            }
            runStart = i;
        }
    }
    return width;
}

// Makes the line for clusters [first, last). Leading blanks are kept and trailing ones dropped, so
// a range of nothing but blanks gives a line with no runs and zero width.
TextLayout::Line BuildLine(std::string_view text, const std::vector<Cluster>& clusters,
                           std::size_t first, std::size_t last, TextLayout::Measurer& measurer) {
    while (last > first && clusters[last - 1].space) --last;  // no trailing blanks
    TextLayout::Line line;
    std::size_t runStart = first;
    for (std::size_t i = first; i <= last; ++i) {
        if (i == last || clusters[i].face != clusters[runStart].face) {
            if (i > runStart) {
                TextLayout::Run run;
                run.face = clusters[runStart].face;
                const std::size_t begin = clusters[runStart].begin;
                run.text = std::string(text.substr(begin, clusters[i - 1].end - begin));
                // The width summed so far is where this run starts, so it is read before the run's
                // own width is added.
                run.x = line.width;
                run.width = measurer.Width(run.face, run.text);
                line.width += run.width;
                line.runs.push_back(std::move(run));
            }
            runStart = i;
        }
    }
    return line;
}

// Greedy filling: each turn takes the blanks at i and the word after them, and either keeps the
// word on the line, closes the line before it, or cuts it. At least one line is added, even for an
// empty paragraph.
void LayParagraph(std::string_view text, TextLayout::Measurer& measurer, float maxWidth, bool wrap,
                  std::vector<TextLayout::Line>& lines) {
    const std::vector<Cluster> clusters = Clusters(text, measurer);
    if (!wrap || maxWidth <= 0) {
        lines.push_back(BuildLine(text, clusters, 0, clusters.size(), measurer));
        return;
    }
    std::size_t lineStart = 0;
    float lineWidth = 0;  // up to the end of the last word placed, blanks after it excluded
    std::size_t i = 0;
    while (i < clusters.size()) {
        std::size_t blanksEnd = i;
        while (blanksEnd < clusters.size() && clusters[blanksEnd].space) ++blanksEnd;
        std::size_t wordEnd = blanksEnd;
        while (wordEnd < clusters.size() && !clusters[wordEnd].space) ++wordEnd;
        if (wordEnd == blanksEnd) break;  // only blanks remain

        // Measured again from the line's start rather than added up, so the measurer sees each run
        // whole and the blanks between words count.
        const float withWord = MeasureClusters(text, clusters, lineStart, wordEnd, measurer);
        if (withWord <= maxWidth) {
            lineWidth = withWord;
            i = wordEnd;
            continue;
        }
        // A word is already on this line, so the line closes before the new one and the blanks
        // between them go to neither line. With a limit of 100, a word of 40, a blank of 10 and a
        // word of 60 make 110: the first word is closed off and the second is tried again alone.
        if (lineWidth > 0) {  // the word goes to a new line
            lines.push_back(BuildLine(text, clusters, lineStart, i, measurer));
            lineStart = blanksEnd;
            lineWidth = 0;
            i = blanksEnd;
            continue;
        }
        // A word wider than the whole line: break it between clusters.
        std::size_t cut = lineStart + 1;
        // The cut starts after one cluster, so each piece takes at least one and the loop moves on
        // even when that cluster is too wide. With clusters of 10 and a limit of 35, the cut stops
        // at 3, since a fourth would make 40.
        while (cut < wordEnd &&
               MeasureClusters(text, clusters, lineStart, cut + 1, measurer) <= maxWidth) {
            ++cut;
        }
        // A single cluster wider than the line cannot be cut, so it stays and overflows; the next
        // word then starts a new line.
        if (cut >= wordEnd) {
            lineWidth = withWord;
            i = wordEnd;
            continue;
        }
        // Here cut < wordEnd, so the clusters on both sides of the cut exist.
        lines.push_back(BuildLine(text, clusters, lineStart, cut, measurer));
        // Chinese, Japanese and Korean break between any two letters.
        lines.back().cutsWord = clusters[cut - 1].face != TextLayout::Face::Fallback &&
                                clusters[cut].face != TextLayout::Face::Fallback;
        lineStart = cut;
        lineWidth = 0;
        i = cut;
    }
    lines.push_back(BuildLine(text, clusters, lineStart, clusters.size(), measurer));
}

}  // namespace

// Needs offset < text.size() and moves it by at least one byte, so a loop over the text ends. For
// the bytes D0 9F the lead leaves 0x10, and (0x10 << 6) | 0x1F gives U+041F.
char32_t TextLayout::NextCodepoint(std::string_view text, std::size_t& offset) {
    // Plain char may be signed; without the cast, bytes from 0x80 up could turn negative and pass
    // for ASCII below.
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(offset);
    int length = 0;
    char32_t c = 0;
    if (lead < 0x80) {
        ++offset;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        c = lead & 0x07;
    } else {
        ++offset;
        return 0xFFFD;
    }
    for (int k = 1; k < length; ++k) {
        // A sequence that is cut short consumes only the bytes that fitted. The byte that broke it
        // is read again as a new lead, so E2 41 gives U+FFFD and then 'A'.
        if (offset + k >= text.size() || (byte(offset + k) & 0xC0) != 0x80) {
            offset += k;
            return 0xFFFD;
        }
        c = (c << 6) | (byte(offset + k) & 0x3F);
    }
    offset += length;
    return c;
}

std::vector<TextLayout::Line> TextLayout::Lay(std::string_view text, Measurer& measurer,
                                              float maxWidth, bool wrap) {
    std::vector<Line> lines;
    std::size_t start = 0;
    // Runs once more than there are line feeds: "a\n" gives the line "a" and an empty one, and
    // empty text gives one empty line.
    while (true) {
        const std::size_t end = text.find('\n', start);
        std::string_view paragraph = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        LayParagraph(paragraph, measurer, maxWidth, wrap, lines);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace engine
