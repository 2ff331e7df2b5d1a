/*
 * Shows a moving hand, a hole in a dimmed cover and a caption over one target, or over the path
 * between two. Starting a tutorial stores its targets and mode; Update then asks the targets for
 * their world positions every frame, converts them to the panel's local space and lays everything
 * out from there. While a target has no position, the screen is busy or the delay runs, the panel
 * is hidden but the mode stays, so it comes back by itself. Only the matching Stop call ends a
 * mode.
 */
#include "game/tutorial/TutorialPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Must run before Awake, whose Hide already uses the group, the hole frame and the caption without
// a null check.
void TutorialPanel::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("group", _group);
    binder.Reference("creatureGroup", _creatureGroup);
    binder.Reference("creatureImage", creatureImage);
    binder.References("blockers", blockers);
    binder.Reference("holeFrame", holeFrame);
    binder.Reference("caption", caption);
    binder.Reference("eggText", eggText);
    binder.Reference("mergeText", mergeText);
    binder.Reference("buttonText", buttonText);
    binder.Reference("creatureText", creatureText);
    binder.Value("pingPongTime", _pingPongTime);
    binder.Value("pingPongOffset", _pingPongOffset);
    binder.Value("mergeTutorialLoopTime", _mergeTutorialLoopTime);
    binder.Value("holePadding", holePadding);
    binder.Value("holeEaseRate", holeEaseRate);
}

void TutorialPanel::Awake() { Hide(); }

void TutorialPanel::StartPointerTutorial(WorldTarget target, PointerStyle pointerStyle,
                                         Caption kind) {
    mode = Mode::Pointer;
    from = std::move(target);
    to = nullptr;
    style = pointerStyle;
    captionKind = kind;
    elapsed = 0;
    _creatureGroup->SetActive(false);
    // Laid out at once instead of on the next frame; this call also adds the current frame's time
    // to the delay.
    Update();
}

void TutorialPanel::StopPointerTutorial() {
    // A late stop from the pointer's owner must not close a merge tutorial that has taken over
    // since.
    if (mode != Mode::Pointer) return;
    mode = Mode::None;
    from = nullptr;
    Hide();
}

void TutorialPanel::StartMergeTutorial(WorldTarget fromTarget, WorldTarget toTarget,
                                       const engine::Sprite* picture) {
    mode = Mode::Merge;
    from = std::move(fromTarget);
    to = std::move(toTarget);
    captionKind = Caption::MergeCreatures;
    // Drops the delay and touch guarding of an earlier pointer. If that pointer is still on show,
    // its hole is kept and glides to the new place.
    style = PointerStyle{};
    elapsed = 0;
    creatureImage->SetSprite(picture);
    _creatureGroup->SetActive(picture != nullptr);
    Update();
}

void TutorialPanel::StopMergeTutorial() {
    if (mode != Mode::Merge) return;
    mode = Mode::None;
    from = nullptr;
    to = nullptr;
    Hide();
}

engine::Rect TutorialPanel::HoleWorldRect() const {
    if (!shown) return {};
    const engine::Affine2& toWorld = GetNode().LocalToWorld();
    const engine::Vector2 low = toWorld.TransformPoint(hole.Min());
    const engine::Vector2 high = toWorld.TransformPoint(hole.Max());
    // A mirroring transform can swap the two corners, so low and high are sorted again.
    return engine::Rect::FromMinMax({std::min(low.x, high.x), std::min(low.y, high.y)},
                                    {std::max(low.x, high.x), std::max(low.y, high.y)});
}

void TutorialPanel::Update() {
    if (mode == Mode::None) return;
    // Time counts while hidden too: with a delay of 20 and a target that appears at 25, the hand
    // shows at once.
    elapsed += GetScene().GetTime().DeltaTime();
    const std::optional<engine::Vector2> start = LocalOf(from);
    const std::optional<engine::Vector2> end = mode == Mode::Merge ? LocalOf(to) : start;
    if (!start || !end || (screenBusy && screenBusy()) || elapsed < style.showDelay) {
        Hide();
        return;
    }
    const float shownFor = elapsed - style.showDelay;
    engine::Vector2 pointer = *start;
    if (mode == Mode::Pointer) {
        // Back and forth between the target and the target plus the offset, eased at both ends.
        const float leg = std::max(_pingPongTime, 0.01f);
        // The phase runs from 0 to 2, out and then back. With a leg of 0.5 and 0.9 seconds shown,
        // the phase is 1.8, t is 0.2 and the eased share of the offset is 0.104.
        const float phase = std::fmod(shownFor / leg, 2.0f);
        const float t = phase < 1 ? phase : 2 - phase;
        const float eased = t * t * (3 - 2 * t);
        pointer = KeptOnScreen(*start) + _pingPongOffset * eased;
        // Centred on the real target, not on the hand, which may have been raised to stay on
        // screen.
        hole = engine::Rect::FromCenter(*start, style.holeSize);
    } else {
        const float loop = std::max(_mergeTutorialLoopTime, 0.01f);
        // The hand travels one way and then jumps back to the start: with a loop of 2, an elapsed
        // 2.5 becomes 0.5, a quarter of the way.
        if (elapsed >= loop) elapsed = std::fmod(elapsed, loop);
        const float t = std::min(elapsed / loop, 1.0f);
        pointer = *start + (*end - *start) * t;
        // Sorted by axis, as either creature may be the left or the lower one. With a padding of
        // 10, (0, 0) and (100, -40) give a hole from (-25, -65) to (125, 25).
        const engine::Vector2 low{std::min(start->x, end->x), std::min(start->y, end->y)};
        const engine::Vector2 high{std::max(start->x, end->x), std::max(start->y, end->y)};
        const engine::Vector2 pad{holePadding * 2.5f, holePadding * 2.5f};
        const engine::Rect wanted = engine::Rect::FromMinMax(low - pad, high + pad);
        // Hide empties the hole, so after a hidden spell it appears in place instead of gliding in
        // from an old spot.
        if (shown && hole.width > 0) {
            // The creatures wander: the hole and its caption glide after them (exponential
            // smoothing, the same at any frame rate); the padding keeps both creatures inside.
            const float step =
                1.0f - std::exp(-holeEaseRate * GetScene().GetTime().UnscaledDeltaTime());
            hole = engine::Rect::FromMinMax(engine::Vector2::Lerp(hole.Min(), wanted.Min(), step),
                                            engine::Vector2::Lerp(hole.Max(), wanted.Max(), step));
        } else {
            hole = wanted;
        }
    }
    // Set only after the hole is chosen, because the glide test above needs the previous frame's
    // value.
    shown = true;
    _group->SetActive(true);
    Place(*_group, pointer);
    if (style.guardsTouches) {
        PlaceBlockers(hole);
    } else {
        for (engine::RectTransform* blocker : blockers) blocker->GetNode().SetActive(false);
        holeFrame->GetNode().SetActive(false);
    }
    PlaceCaption(hole);
}

// The hand hangs below its fingertip: over a button at the bottom edge it is raised until the
// lowest point of its bob stays on screen, and still covers the button.
engine::Vector2 TutorialPanel::KeptOnScreen(engine::Vector2 fingertip) const {
    // Reach is how far the lowest active part extends below the fingertip, zero or negative. With
    // a floor of -500, a fingertip at -450, a bob of -20 and a reach of -100, the lowest point is
    // -570, so the fingertip rises by 70 to -380.
    float reach = 0;
    for (std::size_t i = 0; i < _group->ChildCount(); ++i) {
        const engine::Node& part = _group->Child(i);
        const engine::RectTransform* rect = part.AttachedRectTransform();
        if (rect == nullptr || !part.ActiveSelf()) continue;
        reach = std::min(reach, rect->AnchoredPosition().y - rect->Size().y * 0.5f);
    }
    const float lowest = fingertip.y + std::min(0.0f, _pingPongOffset.y) + reach;
    const float floor = PanelRect().y;
    if (lowest < floor) fingertip.y += floor - lowest;
    return fingertip;
}

// Leaves the mode, targets and elapsed time alone, so Update can call it on every waiting frame.
void TutorialPanel::Hide() {
    shown = false;
    hole = {};
    _group->SetActive(false);
    for (engine::RectTransform* blocker : blockers) blocker->GetNode().SetActive(false);
    holeFrame->GetNode().SetActive(false);
    caption->GetNode().SetActive(false);
}

engine::Rect TutorialPanel::PanelRect() const {
    const engine::RectTransform* own = GetNode().AttachedRectTransform();
    return own != nullptr ? own->LocalRect() : engine::Rect{};
}

// None when no target is set or when the target currently has no position.
std::optional<engine::Vector2> TutorialPanel::LocalOf(const WorldTarget& target) const {
    if (!target) return std::nullopt;
    const std::optional<engine::Vector2> world = target();
    if (!world) return std::nullopt;
    return GetNode().WorldToLocal().TransformPoint(*world);
}

void TutorialPanel::Place(engine::Node& node, engine::Vector2 local) {
    // Anchored positions count from the panel's centre: in a panel from (0, 0) to (1000, 600),
    // local (600, 300) becomes (100, 0).
    if (engine::RectTransform* rect = node.AttachedRectTransform())
        rect->SetAnchoredPosition(local - PanelRect().Center());
}

// Four dimmed rectangles cover the panel around the hole: a touch on them reaches nothing.
void TutorialPanel::PlaceBlockers(const engine::Rect& target) {
    if (blockers.size() != 4) return;
    const engine::Rect all = PanelRect();
    // A hole reaching past the panel is cut at its edge: 950 to 1050 in a panel 1000 wide leaves a
    // right piece of zero width.
    const float left = std::clamp(target.x, all.x, all.Max().x);
    const float right = std::clamp(target.Max().x, all.x, all.Max().x);
    const float bottom = std::clamp(target.y, all.y, all.Max().y);
    const float top = std::clamp(target.Max().y, all.y, all.Max().y);
    // The top and bottom pieces span the full width and the side pieces are only as high as the
    // hole, so none overlap and darken twice.
    const engine::Rect pieces[4] = {
        engine::Rect::FromMinMax({all.x, top}, all.Max()),
        engine::Rect::FromMinMax(all.Min(), {all.Max().x, bottom}),
        engine::Rect::FromMinMax({all.x, bottom}, {left, top}),
        engine::Rect::FromMinMax({right, bottom}, {all.Max().x, top}),
    };
    const engine::Vector2 centre = all.Center();
    for (std::size_t i = 0; i < 4; ++i) {
        engine::RectTransform& blocker = *blockers[i];
        blocker.GetNode().SetActive(true);
        // With the pivot in the lower left corner, the position is the piece's minimum and the
        // size grows up and right.
        blocker.SetPivot({0, 0});
        blocker.SetAnchoredPosition(pieces[i].Min() - centre);
        blocker.SetSizeDelta(pieces[i].Size());
    }
    // The hole's hard edge is softened and its corners rounded by the frame drawn over it.
    holeFrame->GetNode().SetActive(true);
    // The frame follows the uncut hole, so it may run past the panel's edge.
    holeFrame->SetPivot({0, 0});
    holeFrame->SetAnchoredPosition(target.Min() - centre);
    holeFrame->SetSizeDelta(target.Size());
}

// The text goes above the hole, or below it when the hole is near the top of the screen.
void TutorialPanel::PlaceCaption(const engine::Rect& target) {
    caption->GetNode().SetActive(true);
    eggText->SetActive(captionKind == Caption::TapEgg);
    mergeText->SetActive(captionKind == Caption::MergeCreatures);
    buttonText->SetActive(captionKind == Caption::TapButton);
    creatureText->SetActive(captionKind == Caption::TapCreature);
    const engine::Rect all = PanelRect();
    const float height = caption->Size().y;
    // y is the caption's centre. For a hole from 100 to 200, a padding of 10 and a height of 60 it
    // is 240, with its top at 270; in a panel ending at 300 the limit is 260, so it moves below,
    // to 40.
    float y = target.Max().y + holePadding + height * 0.5f;
    if (y + height * 0.5f > all.Max().y - holePadding * 4)
        y = target.y - holePadding * 3 - height * 0.5f;
    const float halfWidth = caption->Size().x * 0.5f;
    // Bounds for the caption's centre that keep 8 units free at each side; std::clamp needs them
    // in order, hence the test below.
    const float lowest = all.x + halfWidth + 8;
    const float highest = all.Max().x - halfWidth - 8;
    // A screen narrower than the caption (or not laid out yet) centres it.
    const float x =
        lowest <= highest ? std::clamp(target.Center().x, lowest, highest) : all.Center().x;
    Place(caption->GetNode(), {x, y});
}

}  // namespace game
