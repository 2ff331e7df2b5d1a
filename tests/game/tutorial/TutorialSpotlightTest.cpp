/*
 * Checks the rectangles that cover the screen around the controls a tutorial leaves usable. Cover
 * takes an area, the open rectangles and the lit ones, and returns pieces that are dimmed or
 * clear. The sampling helper judges the result by points, so the tests do not depend on how the
 * area is cut up, except for the one that fixes the number of pieces.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/tutorial/TutorialSpotlight.h"

namespace {

using engine::Rect;
using Piece = game::TutorialSpotlight::Piece;

// Samples the area on a fine grid: every point outside the open rectangles lies in exactly one
// piece, dimmed unless it is in a lit one; no point of an open rectangle's inside is covered.
void ExpectCoverOf(const Rect& area, const std::vector<Rect>& open, const std::vector<Rect>& lit,
                   const char* name) {
    const std::vector<Piece> pieces = game::TutorialSpotlight::Cover(area, open, lit);
    // Strict on all four sides, so a point on an edge shared by two pieces would count for
    // neither.
    const auto inside = [](const Rect& r, engine::Vector2 p) {
        return p.x > r.x && p.x < r.XMax() && p.y > r.y && p.y < r.YMax();
    };
    // The rectangles in the cases have whole coordinates, so samples at half units never fall on
    // an edge.
    for (float x = area.x + 0.5f; x < area.XMax(); x += 1) {
        for (float y = area.y + 0.5f; y < area.YMax(); y += 1) {
            const engine::Vector2 p{x, y};
            bool isOpen = false;
            for (const Rect& r : open) isOpen = isOpen || r.Contains(p);
            bool isLit = false;
            for (const Rect& r : lit) isLit = isLit || r.Contains(p);
            int covering = 0;
            bool dimmed = false;
            for (const Piece& piece : pieces) {
                if (!inside(piece.rect, p)) continue;
                ++covering;
                // Holds the last covering piece, which is the only one once the count below has
                // been asserted to be 1.
                dimmed = piece.dimmed;
            }
            ASSERT_EQ(covering, isOpen ? 0 : 1) << name << " at " << x << ", " << y;
            if (!isOpen) {
                ASSERT_EQ(dimmed, !isLit) << name << " at " << x << ", " << y;
            }
        }
    }
}

TEST(TutorialSpotlightTest, TheCoverLeavesTheOpenControlsAndDimsAllElseButTheHand) {
    const Rect area{-20, -30, 40, 60};
    struct Case {
        const char* name;
        std::vector<Rect> open;
        std::vector<Rect> lit;
    };
    // The holes may stick out of the area, as with 10 + 30 = 40 against a right edge at 20, and
    // may overlap each other. Where a lit rectangle overlaps an open one, the open one wins and
    // nothing covers the point.
    const Case cases[] = {
        {"nothing open", {}, {}},
        {"one hole", {{-5, -5, 10, 8}}, {}},
        {"hole past the edge", {{10, 20, 30, 30}}, {}},
        {"target and close button", {{-5, -5, 10, 8}, {12, 22, 6, 6}}, {}},
        {"hand reaching past the target", {{-5, -5, 10, 8}}, {{0, -12, 9, 9}}},
        {"overlapping holes", {{-5, -5, 10, 8}, {0, 0, 10, 10}}, {{-8, -8, 4, 4}}},
    };
    for (const Case& c : cases) ExpectCoverOf(area, c.open, c.lit, c.name);
}

TEST(TutorialSpotlightTest, OneHoleNeedsFourPieces) {
    // The hole touches no edge of the area, so there is something to cover on each of its four
    // sides.
    EXPECT_EQ(game::TutorialSpotlight::Cover({0, 0, 100, 100}, {{40, 40, 20, 20}}, {}).size(), 4u);
}

}  // namespace
