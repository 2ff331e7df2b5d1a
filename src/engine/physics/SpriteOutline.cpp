/*
 * Turns an alpha image into one polygon around its largest opaque part. Pixels are thresholded and
 * labelled, the sides between the part and its surroundings become directed edges, and the edges
 * are chained into closed loops. The loop with the largest area wins, which discards holes, and is
 * then simplified within the tolerance. Results are in pixel corner coordinates, with y growing
 * along the rows of the input.
 */
#include "engine/physics/SpriteOutline.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

namespace engine {

namespace {

// A point on the grid between pixels: pixel (x, y) spans (x, y) to (x + 1, y + 1), so coordinates
// run up to width and height inclusive.
struct Corner {
    int x;
    int y;
    bool operator==(const Corner&) const = default;
};

// One pixel side on the boundary. The direction matters for chaining, and `used` ensures that each
// edge goes into one loop only.
struct Edge {
    Corner from;
    Corner to;
    bool used = false;
};

// Packs y into the upper and x into the lower 32 bits, so different corners never share a key. The
// unsigned cast stops a negative x from spreading its sign over y.
std::int64_t Key(Corner c) {
    return (static_cast<std::int64_t>(c.y) << 32) | static_cast<std::uint32_t>(c.x);
}

// Labels 4-connected opaque pixels; returns the label of the largest part (0 when none).
int LargestPart(const std::vector<std::uint8_t>& opaque, int width, int height,
                std::vector<int>& labels) {
    labels.assign(opaque.size(), 0);
    int next = 0;
    int best = 0;
    std::size_t bestSize = 0;
    std::vector<int> stack;
    for (int start = 0; start < width * height; ++start) {
        if (!opaque[start] || labels[start] != 0) continue;
        ++next;
        std::size_t size = 0;
        stack.push_back(start);
        // Pixels are labelled when pushed, not when popped, so none enters the stack twice.
        labels[start] = next;
        while (!stack.empty()) {
            const int index = stack.back();
            stack.pop_back();
            ++size;
            const int x = index % width;
            const int y = index / width;
            // Border pixels get -1 for a missing neighbour. Without this, index 4 in an image 4
            // wide would join index 3, the far end of the row above.
            const int neighbours[4] = {x > 0 ? index - 1 : -1, x + 1 < width ? index + 1 : -1,
                                       y > 0 ? index - width : -1,
                                       y + 1 < height ? index + width : -1};
            for (int n : neighbours) {
                if (n >= 0 && opaque[n] && labels[n] == 0) {
                    labels[n] = next;
                    stack.push_back(n);
                }
            }
        }
        // The strict comparison lets the part found first, in row order, win a tie.
        if (size > bestSize) {
            bestSize = size;
            best = next;
        }
    }
    return best;
}

// Shoelace formula; the sign tells the winding. The corners (0, 0), (2, 0), (2, 2), (0, 2) give (4
// + 4) / 2 = 4. An empty polygon gives 0, as the loop never runs.
double SignedArea(const std::vector<Vector2>& polygon) {
    double area = 0;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        area += static_cast<double>(polygon[j].x) * polygon[i].y -
                static_cast<double>(polygon[i].x) * polygon[j].y;
    }
    return area * 0.5;
}

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float lengthSquared = ab.SqrLength();
    // A chain can start and end on the same spot, because an outline may pass one corner twice;
    // the distance is then to that point.
    if (lengthSquared <= 1e-12f) return Vector2::Distance(p, a);
    const float t = std::clamp(Vector2::Dot(p - a, ab) / lengthSquared, 0.0f, 1.0f);
    return Vector2::Distance(p, a + ab * t);
}

// Douglas-Peucker step: finds the point between the two ends that lies farthest from the segment
// joining them. Beyond the tolerance it is kept and both halves are examined again; otherwise
// everything between is dropped. For (0, 0), (1, 0), (1, 1) the middle point is about 0.71 away,
// so tolerance 0.5 keeps it and 1 drops it. The caller marks the ends.
void SimplifyChain(const std::vector<Vector2>& points, std::size_t first, std::size_t last,
                   float tolerance, std::vector<bool>& keep) {
    if (last <= first + 1) return;
    float farthest = -1;
    std::size_t index = first;
    for (std::size_t i = first + 1; i < last; ++i) {
        const float distance = DistanceToSegment(points[i], points[first], points[last]);
        if (distance > farthest) {
            farthest = distance;
            index = i;
        }
    }
    if (farthest > tolerance) {
        keep[index] = true;
        SimplifyChain(points, first, index, tolerance, keep);
        SimplifyChain(points, index, last, tolerance, keep);
    }
}

}  // namespace

std::vector<Vector2> SpriteOutline::Trace(const std::uint8_t* alpha, int width, int height,
                                          std::uint8_t threshold, float tolerance) {
    if (alpha == nullptr || width <= 0 || height <= 0) return {};
    std::vector<std::uint8_t> opaque(static_cast<std::size_t>(width) * height);
    // Strictly above: a pixel whose alpha equals the threshold counts as empty.
    for (std::size_t i = 0; i < opaque.size(); ++i) opaque[i] = alpha[i] > threshold;
    std::vector<int> labels;
    const int part = LargestPart(opaque, width, height, labels);
    if (part == 0) return {};
    // Positions off the image count as outside, so a part touching the border still gets edges
    // there and its loop closes.
    auto inside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < width && y < height && labels[y * width + x] == part;
    };

    // Boundary edges, each pixel walked clockwise (y down), so the part lies to the right.
    std::vector<Edge> edges;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!inside(x, y)) continue;
            if (!inside(x, y - 1)) edges.push_back({{x, y}, {x + 1, y}});
            if (!inside(x + 1, y)) edges.push_back({{x + 1, y}, {x + 1, y + 1}});
            if (!inside(x, y + 1)) edges.push_back({{x + 1, y + 1}, {x, y + 1}});
            if (!inside(x - 1, y)) edges.push_back({{x, y + 1}, {x, y}});
        }
    }
    // A multimap, since two edges leave a corner where pixels of the part meet only diagonally.
    std::unordered_multimap<std::int64_t, std::size_t> outgoing;
    outgoing.reserve(edges.size());
    for (std::size_t i = 0; i < edges.size(); ++i) outgoing.emplace(Key(edges[i].from), i);

    std::vector<Vector2> best;
    double bestArea = 0;
    for (std::size_t start = 0; start < edges.size(); ++start) {
        if (edges[start].used) continue;
        std::vector<Vector2> loop;
        std::size_t current = start;
        // Follows edges until it comes back to a used one. Each edge is marked on entry, so the
        // walk must end.
        while (!edges[current].used) {
            edges[current].used = true;
            loop.push_back({static_cast<float>(edges[current].from.x),
                            static_cast<float>(edges[current].from.y)});
            const Corner at = edges[current].to;
            const int dx = edges[current].to.x - edges[current].from.x;
            const int dy = edges[current].to.y - edges[current].from.y;
            // Where two edges leave one corner (pixels touching diagonally), turn right.
            std::size_t chosen = current;
            // Worse than any real turn, so the first usable candidate is taken.
            int bestTurn = 3;
            const auto range = outgoing.equal_range(Key(at));
            for (auto it = range.first; it != range.second; ++it) {
                const Edge& candidate = edges[it->second];
                // The starting edge stays eligible although used, since choosing it is how a loop
                // closes.
                if (candidate.used && it->second != start) continue;
                const int cx = candidate.to.x - candidate.from.x;
                const int cy = candidate.to.y - candidate.from.y;
                const int cross = dx * cy - dy * cx;  // > 0: right turn with y down
                // Take pixels (0, 0) and (1, 1) meeting at corner (1, 1), arriving downwards with
                // (0, 1). The edge (-1, 0) gives cross 1, a right turn along the same pixel; (1,
                // 0) gives -1 and would jump to the other one.
                const int turn = cross > 0 ? 0 : (cross == 0 ? 1 : 2);
                if (turn < bestTurn) {
                    bestTurn = turn;
                    chosen = it->second;
                }
            }
            if (chosen == current) break;
            current = chosen;
        }
        // Drop the corners in the middle of straight runs.
        std::vector<Vector2> corners;
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const Vector2 previous = loop[(i + loop.size() - 1) % loop.size()];
            const Vector2 next = loop[(i + 1) % loop.size()];
            // Unit steps give 0 on a straight run and 1 or -1 at a bend. A row of three pixels
            // thus goes from eight points to four.
            if (std::fabs(Vector2::Cross(loop[i] - previous, next - loop[i])) > 1e-6f) {
                corners.push_back(loop[i]);
            }
        }
        const double area = std::fabs(SignedArea(corners));
        // A hole's loop encloses less than the outline around it, so comparing absolute areas
        // picks the outer one whichever way the loops wind.
        if (corners.size() >= 3 && area > bestArea) {
            bestArea = area;
            best = std::move(corners);
        }
    }
    return Simplify(best, tolerance);
}

std::vector<Vector2> SpriteOutline::Simplify(const std::vector<Vector2>& polygon, float tolerance) {
    if (polygon.size() <= 3 || tolerance <= 0) return polygon;
    // Split the ring at its first point and the point farthest from it, then simplify both.
    std::size_t far = 0;
    float farDistance = -1;
    // Starts at 1 and from a negative distance, so `far` always ends up on a point other than the
    // first.
    for (std::size_t i = 1; i < polygon.size(); ++i) {
        const float distance = Vector2::Distance(polygon[0], polygon[i]);
        if (distance > farDistance) {
            farDistance = distance;
            far = i;
        }
    }
    std::vector<Vector2> ring = polygon;
    // The first point is repeated at the end so that the second chain can run back to it; the
    // output loop below stops short of this copy.
    ring.push_back(polygon[0]);
    std::vector<bool> keep(ring.size(), false);
    keep[0] = keep[far] = keep[ring.size() - 1] = true;
    SimplifyChain(ring, 0, far, tolerance, keep);
    SimplifyChain(ring, far, ring.size() - 1, tolerance, keep);
    std::vector<Vector2> simplified;
    for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
        if (keep[i]) simplified.push_back(ring[i]);
    }
    // A large tolerance can leave only the two split points: a unit square at tolerance 1 loses
    // both other corners, about 0.71 from the diagonal. The unsimplified polygon is returned then,
    // as two points enclose no area.
    return simplified.size() >= 3 ? simplified : polygon;
}

}  // namespace engine
