#include <gtest/gtest.h>

#include <vector>

#include "game/tutorial/TutorialSpotlight.h"

namespace {

using engine::Rect;
using Piece = game::TutorialSpotlight::Piece;

// Samples the area on a fine grid: every point lies in exactly one piece, dimmed unless it is
// in a lit rectangle and catching touches unless it is in a passing one, except where it is
// both lit and passing: nothing covers it there.
void ExpectCoverOf(const Rect& area, const std::vector<Rect>& passing, const std::vector<Rect>& lit,
                   const char* name) {
    const std::vector<Piece> pieces = game::TutorialSpotlight::Cover(area, passing, lit);
    const auto inside = [](const Rect& r, engine::Vector2 p) {
        return p.x > r.x && p.x < r.XMax() && p.y > r.y && p.y < r.YMax();
    };
    const auto anyContains = [](const std::vector<Rect>& rects, engine::Vector2 p) {
        bool found = false;
        for (const Rect& r : rects) found = found || r.Contains(p);
        return found;
    };
    for (float x = area.x + 0.5f; x < area.XMax(); x += 1) {
        for (float y = area.y + 0.5f; y < area.YMax(); y += 1) {
            const engine::Vector2 p{x, y};
            const bool isPassing = anyContains(passing, p);
            const bool isLit = anyContains(lit, p);
            int covering = 0;
            const Piece* found = nullptr;
            for (const Piece& piece : pieces) {
                if (!inside(piece.rect, p)) continue;
                ++covering;
                found = &piece;
            }
            ASSERT_EQ(covering, isPassing && isLit ? 0 : 1) << name << " at " << x << ", " << y;
            if (found != nullptr) {
                ASSERT_EQ(found->dimmed, !isLit) << name << " at " << x << ", " << y;
                ASSERT_EQ(found->catches, !isPassing) << name << " at " << x << ", " << y;
            }
        }
    }
}

TEST(TutorialSpotlightTest, OnlyTheTargetAndSparedControlsTakeTouchesAndOnlyTheFrameIsLeftClear) {
    const Rect area{-20, -30, 40, 60};
    struct Case {
        const char* name;
        std::vector<Rect> passing;
        std::vector<Rect> lit;
    };
    const Case cases[] = {
        {"nothing open", {}, {}},
        {"target in its frame", {{-5, -5, 10, 8}}, {{-8, -8, 16, 14}}},
        {"frame past the edge", {{12, 22, 6, 6}}, {{10, 20, 30, 30}}},
        {"target and a dimmed close button", {{-5, -5, 10, 8}, {12, 22, 6, 6}}, {{-8, -8, 16, 14}}},
        {"frame lagging behind a moving target", {{-5, -5, 10, 8}}, {{-2, -9, 16, 14}}},
        {"frame and the hand on the target", {{-5, -5, 10, 8}}, {{-8, -8, 16, 14}, {0, -12, 9, 9}}},
        {"overlapping controls", {{-5, -5, 10, 8}, {0, 0, 10, 10}}, {{-8, -8, 4, 4}}},
    };
    for (const Case& c : cases) ExpectCoverOf(area, c.passing, c.lit, c.name);
}

TEST(TutorialSpotlightTest, ATargetInItsFrameNeedsEightPieces) {
    // Four dimmed around the frame, four clear between the frame and the target.
    const std::vector<Piece> pieces =
        game::TutorialSpotlight::Cover({0, 0, 100, 100}, {{40, 40, 20, 20}}, {{30, 30, 40, 40}});
    EXPECT_EQ(pieces.size(), 8u);
}

}  // namespace
