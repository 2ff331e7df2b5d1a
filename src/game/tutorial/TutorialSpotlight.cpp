/*
 * Covers a window with pooled rectangles that dim it and catch touches, leaving the target and the
 * spared controls open to touch. Show stores the target and runs LateUpdate at once; later frames
 * repeat that pass while a target is set. A pass reads the rectangles in local units, eases the
 * drawn frame, lets Cover cut the window into pieces and Place lay them out, then sets the frame
 * and raises the hand's canvas. Touch holes use the exact rectangles while the dim follows the
 * eased frame, so the two can differ for a while.
 */
#include "game/tutorial/TutorialSpotlight.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/app/App.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderPass.h"

namespace game {

void TutorialSpotlight::BindProperties(engine::PropertyBinder& binder) {
    binder.TemplateRef("piece", pieceTemplate, true);
    binder.Reference("frame", frame);
    binder.References("spared", spared);
    binder.Value("color", color);
    binder.Value("padding", padding);
    binder.Value("easeRate", easeRate);
}

void TutorialSpotlight::Awake() { Hide(); }

void TutorialSpotlight::Show(const engine::Node& shownTarget, const engine::Node* shownPointer) {
    if (target == &shownTarget && pointer == shownPointer) return;
    // A new target drops the old frame, so the picture starts right on it instead of gliding
    // across the window. A change of hand alone keeps the frame.
    if (target != &shownTarget) drawnFrame.reset();
    // Must come before pointer is replaced: it works on the old hand, whose canvas would otherwise
    // keep its sorting override.
    LowerPointer();
    target = &shownTarget;
    pointer = shownPointer;
    LateUpdate();
}

void TutorialSpotlight::Hide() {
    if (target == nullptr && !shown) return;
    LowerPointer();
    target = nullptr;
    pointer = nullptr;
    shown = false;
    drawnFrame.reset();
    for (engine::Image* piece : pieces) piece->GetNode().SetActive(false);
    frame->GetNode().SetActive(false);
}

void TutorialSpotlight::LateUpdate() {
    if (target == nullptr) return;
    // The target's rectangle as it will be drawn: the window may have moved its rows.
    engine::UiRenderPass::LayOut(GetScene());
    const engine::RectTransform* own = GetNode().AttachedRectTransform();
    const std::optional<engine::Rect> lit = LocalRectOf(*target);
    if (own == nullptr || !lit) {
        // The control is not on screen (yet): nothing to guard.
        shown = false;
        // The target stays set, so the next frame looks again; with no drawn frame kept, the
        // picture starts afresh where the target reappears.
        drawnFrame.reset();
        Place({});
        frame->GetNode().SetActive(false);
        return;
    }
    const engine::Vector2 pad{padding, padding};
    const engine::Rect wanted = engine::Rect::FromMinMax(lit->Min() - pad, lit->Max() + pad);
    if (!drawnFrame) {
        drawnFrame = wanted;
    } else {
        // Exponential smoothing: the same glide at any frame rate.
        const float delta = GetApp().GetTime().UnscaledDeltaTime();
        // With a rate of 12 and a frame of 1/60 s, step is 1 - exp(-0.2), about 0.18 of the way
        // left; two frames of 1/120 s cover the same distance.
        const float step = 1.0f - std::exp(-easeRate * delta);
        drawnFrame =
            engine::Rect::FromMinMax(engine::Vector2::Lerp(drawnFrame->Min(), wanted.Min(), step),
                                     engine::Vector2::Lerp(drawnFrame->Max(), wanted.Max(), step));
    }
    // Touch holes take the target's rectangle without padding, so the ring between it and a
    // settled frame gets no flat dim but still catches touches. A spared control that is hidden or
    // has no area opens no hole.
    std::vector<engine::Rect> passing{*lit};
    for (const engine::Node* control : spared)
        if (std::optional<engine::Rect> rect = LocalRectOf(*control)) passing.push_back(*rect);
    shown = true;
    Place(Cover(own->LocalRect(), passing, {*drawnFrame}));
    PlaceFrame(*drawnFrame);
    RaisePointer();
}

// The hand's canvas is drawn as a layer of its own at the window's order, so it comes right
// after the window, dim included, and below any window opened over it. It takes no touches.
void TutorialSpotlight::RaisePointer() {
    if (pointer == nullptr) return;
    const engine::Canvas* window = GetNode().GetComponentInParent<engine::Canvas>();
    engine::Canvas* layer = pointer->GetComponent<engine::Canvas>();
    if (window == nullptr || layer == nullptr) return;
    layer->SetOverrideSorting(true);
    // Read again on each pass, so the hand follows a change in the window's order.
    layer->SetSortingOrder(window->EffectiveSortingOrder());
}

void TutorialSpotlight::LowerPointer() {
    if (pointer == nullptr || pointer->IsDestroyed()) return;
    if (engine::Canvas* layer = pointer->GetComponent<engine::Canvas>())
        layer->SetOverrideSorting(false);
}

std::optional<engine::Rect> TutorialSpotlight::LocalRectOf(const engine::Node& node) const {
    if (!node.ActiveInHierarchy()) return std::nullopt;
    const engine::RectTransform* rect = node.AttachedRectTransform();
    if (rect == nullptr) return std::nullopt;
    const engine::Rect world = rect->WorldRect();
    if (world.width <= 0 || world.height <= 0) return std::nullopt;
    const engine::Affine2& toLocal = GetNode().WorldToLocal();
    const engine::Vector2 a = toLocal.TransformPoint(world.Min());
    const engine::Vector2 b = toLocal.TransformPoint(world.Max());
    // Sorted per axis, because a mirrored transform can swap which corner holds the smaller
    // coordinate.
    return engine::Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                                    {std::max(a.x, b.x), std::max(a.y, b.y)});
}

// The area is cut on a grid of every rectangle's edges; each cell is dimmed or clear, catching
// or passing, by where its centre lies. Cells of one kind are joined along a row, then rows of
// equal pieces are joined upwards, which leaves a handful of pieces for one or two holes.
std::vector<TutorialSpotlight::Piece> TutorialSpotlight::Cover(
    const engine::Rect& area, const std::vector<engine::Rect>& passing,
    const std::vector<engine::Rect>& lit) {
    // With an area from 0 to 100 both ways, a passing square from 40 to 60 and a lit one from 30
    // to 70, the edges are 0, 30, 40, 60, 70 and 100. The result is 8 pieces: four dimmed ones
    // around the lit square and four clear, catching ones around the passing square.
    std::vector<float> xs{area.x, area.XMax()};
    std::vector<float> ys{area.y, area.YMax()};
    for (const std::vector<engine::Rect>* rects : {&passing, &lit}) {
        for (const engine::Rect& rect : *rects) {
            // Clamping keeps the pieces inside the area; a rectangle wholly outside collapses onto
            // the border and opens nothing. std::clamp needs an area whose size is not negative.
            xs.push_back(std::clamp(rect.x, area.x, area.XMax()));
            xs.push_back(std::clamp(rect.XMax(), area.x, area.XMax()));
            ys.push_back(std::clamp(rect.y, area.y, area.YMax()));
            ys.push_back(std::clamp(rect.YMax(), area.y, area.YMax()));
        }
    }
    for (std::vector<float>* edges : {&xs, &ys}) {
        std::sort(edges->begin(), edges->end());
        // std::unique drops only neighbouring repeats, hence the sort. Equal edges left in would
        // make cells without width or height.
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
    const auto inside = [](const std::vector<engine::Rect>& rects, engine::Vector2 point) {
        return std::any_of(rects.begin(), rects.end(),
                           [point](const engine::Rect& rect) { return rect.Contains(point); });
    };
    // A cell's kind: whether it is dimmed, whether it catches touches.
    using Kind = std::pair<bool, bool>;
    // Clear and passing, so no piece is needed. A spared control outside the frame is dimmed yet
    // passing, and does get one.
    const Kind uncovered{false, false};
    std::vector<Piece> pieces;
    std::vector<std::size_t> previousRow;  // pieces that end at the current row's bottom
    for (std::size_t row = 0; row + 1 < ys.size(); ++row) {
        const float bottom = ys[row];
        const float top = ys[row + 1];
        std::vector<std::size_t> thisRow;
        std::size_t column = 0;
        while (column + 1 < xs.size()) {
            const auto kindAt = [&](std::size_t i) {
                // Rectangle edges lie on grid lines, so none runs through a cell and its centre
                // speaks for the whole of it.
                const engine::Vector2 centre{(xs[i] + xs[i + 1]) * 0.5f, (bottom + top) * 0.5f};
                return Kind{!inside(lit, centre), !inside(passing, centre)};
            };
            const Kind kind = kindAt(column);
            std::size_t end = column + 1;
            while (end + 1 < xs.size() && kindAt(end) == kind) ++end;
            if (kind != uncovered) {
                const engine::Rect rect =
                    engine::Rect::FromMinMax({xs[column], bottom}, {xs[end], top});
                const auto below =
                    std::find_if(previousRow.begin(), previousRow.end(), [&](std::size_t index) {
                        const Piece& piece = pieces[index];
                        return Kind{piece.dimmed, piece.catches} == kind &&
                               piece.rect.x == rect.x && piece.rect.XMax() == rect.XMax();
                    });
                if (below != previousRow.end()) {
                    Piece& grown = pieces[*below];
                    grown.rect = engine::Rect::FromMinMax(grown.rect.Min(), rect.Max());
                    thisRow.push_back(*below);
                } else {
                    pieces.push_back({rect, kind.first, kind.second});
                    thisRow.push_back(pieces.size() - 1);
                }
            }
            column = end;
        }
        // Pieces with no part in this row drop out here, so a later row cannot grow one across a
        // gap.
        previousRow = std::move(thisRow);
    }
    return pieces;
}

void TutorialSpotlight::Place(const std::vector<Piece>& cover) {
    // The pool grows to the largest cover so far and hides its surplus, so a steady cover creates
    // no nodes.
    while (pieces.size() < cover.size()) {
        engine::Node& node = GetScene().Instantiate(*pieceTemplate, &GetNode());
        engine::Image* image = node.GetComponent<engine::Image>();
        if (image == nullptr) throw std::logic_error("A spotlight piece needs an Image");
        pieces.push_back(image);
    }
    const engine::RectTransform* own = GetNode().AttachedRectTransform();
    const engine::Vector2 centre = own != nullptr ? own->LocalRect().Center() : engine::Vector2{};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        engine::Image& image = *pieces[i];
        if (i >= cover.size()) {
            image.GetNode().SetActive(false);
            continue;
        }
        engine::RectTransform& rect = *image.GetNode().AttachedRectTransform();
        image.GetNode().SetActive(true);
        image.SetColor(cover[i].dimmed ? color : engine::Color::Clear());
        image.SetRaycastTarget(cover[i].catches);
        rect.SetPivot({0, 0});
        // With the pivot at the lower corner, this places that corner, counted from the parent's
        // centre: in a parent from 0 to 100, a piece starting at 0 goes to -50. The template's
        // anchors have to sit at the centre for this to hold.
        rect.SetAnchoredPosition(cover[i].rect.Min() - centre);
        rect.SetSizeDelta(cover[i].rect.Size());
    }
}

void TutorialSpotlight::PlaceFrame(const engine::Rect& rect) {
    const engine::RectTransform* own = GetNode().AttachedRectTransform();
    engine::RectTransform* placed = frame->GetNode().AttachedRectTransform();
    if (own == nullptr || placed == nullptr) return;
    frame->GetNode().SetActive(true);
    frame->SetColor(color);
    // The picture spreads over the target, so it must let touches pass; the pieces do the
    // catching.
    frame->SetRaycastTarget(false);
    placed->SetPivot({0, 0});
    placed->SetAnchoredPosition(rect.Min() - own->LocalRect().Center());
    placed->SetSizeDelta(rect.Size());
}

}  // namespace game
