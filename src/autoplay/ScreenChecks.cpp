/*
 * Judges the layout of the open windows as it stands and turns each broken rule into a
 * RefereeFailure. Run lays the scene out once, then three checks append to one list, each walking
 * the windows on the game's window stack that are open and active. Node rectangles come from
 * ShownPixels, in pixels from the top-left corner and cut by the masks above the node; touches are
 * tried with the pointer dispatcher's raycast. Nothing is kept between runs, so a fault that stays
 * on screen is returned again by the next Run.
 */
#include "autoplay/ScreenChecks.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <regex>

#include "engine/app/App.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderPass.h"
#include "game/app/MainController.h"
#include "game/gui/Gui/GuiController.h"
#include "game/gui/Gui/Window.h"
#include "game/gui/GuiController.h"

namespace autoplay {

namespace {

// Screen pixels two rectangles may share, or stick out of the safe area, before it counts:
// rounding of anchored positions, not a layout fault.
constexpr float PixelSlack = 2;
// A control covering nearly all the screen is a backdrop (a dialog's shadow that closes it on a
// tap beside it), not a button among buttons.
constexpr float BackdropShare = 0.9f;

// Rectangles that only touch or lie apart give a zero-sized result instead of a negative one, so
// callers can test width and height directly. (0,0 100x50) with (90,40 50x50) gives (90,40 10x10).
// An empty result stays empty when it is cut again, which ShownPixels relies on while it goes
// through several masks.
engine::Rect Intersection(const engine::Rect& a, const engine::Rect& b) {
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.XMax(), b.XMax());
    const float bottom = std::min(a.YMax(), b.YMax());
    if (right <= left || bottom <= top) return {left, top, 0, 0};
    return {left, top, right - left, bottom - top};
}

// Each edge may stick out by up to slack: with a slack of 2, an inner x of -2 passes against an
// outer x of 0 and -3 fails. With a slack of 0, edges that coincide still count as inside.
bool Inside(const engine::Rect& inner, const engine::Rect& outer, float slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.XMax() <= outer.XMax() + slack && inner.YMax() <= outer.YMax() + slack;
}

std::string Pixels(const engine::Rect& rect) {
    return fmt::format("({:.0f},{:.0f} {:.0f}x{:.0f})", rect.x, rect.y, rect.width, rect.height);
}

// Whether a layout group packs these two siblings over each other on purpose (negative spacing).
bool PackedTogetherOnPurpose(const engine::Node& a, const engine::Node& b) {
    // Two nodes without a parent would compare as siblings, so null is ruled out first. Only a
    // layout group on the shared parent itself counts, not one higher up.
    if (a.Parent() == nullptr || a.Parent() != b.Parent()) return false;
    const auto* group = a.Parent()->GetComponent<engine::HorizontalOrVerticalLayoutGroup>();
    return group != nullptr && group->Spacing() < 0;
}

// Climbs from the node to the root and gives up at the first canvas group that is all but
// transparent. Each group's alpha is tested on its own; the alphas are not multiplied together.
bool Visible(const engine::Node& node) {
    for (const engine::Node* at = &node; at != nullptr; at = at->Parent()) {
        if (const auto* group = at->GetComponent<engine::CanvasGroup>()) {
            if (group->Alpha() <= 0.01f) return false;
        }
    }
    return true;
}

}  // namespace

std::vector<RefereeFailure> ScreenChecks::Run() const {
    std::vector<RefereeFailure> failures;
    // The checks read rectangles and cast rays, so positions must be current first. They do not
    // lay out by themselves: a caller that runs one of them alone gets the positions the last
    // layout left.
    engine::UiRenderPass::LayOut(app.GetScene());  // what a frame's drawing would lay out
    CheckTouchableControls(failures);
    CheckTexts(failures);
    CheckDialogDims(failures);
    return failures;
}

// Closed or inactive windows are left out, and without a window stack the list is empty, so the
// control and text checks then find nothing. The pointers are borrowed from the scene and not kept
// beyond a check.
std::vector<const engine::Node*> ScreenChecks::WindowRoots() const {
    std::vector<const engine::Node*> roots;
    auto* stack = app.GetScene().FindComponent<game::Gui::GuiController>();
    if (stack == nullptr) return roots;
    for (const game::Gui::Window* window : stack->ActiveWindows()) {
        if (!window->IsClosed() && window->GetNode().ActiveInHierarchy()) {
            roots.push_back(&window->GetNode());
        }
    }
    return roots;
}

// Builds the path from the end, putting each ancestor's name in front until one carries a Window.
// The search starts at the parent, so the node's own Window does not end it; with no window above,
// the path runs up to the root.
std::string ScreenChecks::PathOf(const engine::Node& node) {
    std::string path = node.Name();
    for (const engine::Node* at = node.Parent(); at != nullptr; at = at->Parent()) {
        if (at->GetComponent<game::Gui::Window>() != nullptr) return at->Name() + "/" + path;
        path = at->Name() + "/" + path;
    }
    return path;
}

bool ScreenChecks::IsRawKeyOrPlaceholder(const std::string& text) {
    static const std::regex key{"^[A-Z][A-Za-z0-9]*_[A-Za-z0-9_]+$"};
    static const std::regex unfilled{"\\{[0-9]+\\}"};
    static constexpr std::array<std::string_view, 5> StandIns{"New Text", "Text", "Label", "TODO",
                                                              "Lorem ipsum"};
    if (std::regex_match(text, key) || std::regex_search(text, unfilled)) return true;
    return std::find(StandIns.begin(), StandIns.end(), text) != StandIns.end();
}

std::optional<engine::Rect> ScreenChecks::ShownPixels(const engine::Node& node) const {
    const auto* rect = node.GetComponent<engine::RectTransform>();
    const engine::Camera* camera = app.GetScene().MainCamera();
    if (rect == nullptr || camera == nullptr) return std::nullopt;
    const engine::Affine2 toPixels = camera->WorldToPixels();
    engine::Vector2 corners[4];
    rect->WorldCorners(corners);
    // The low and high points are grown over all four corners, so the result is a proper box even
    // when the transform turns or flips the rectangle.
    engine::Vector2 low = toPixels.TransformPoint(corners[0]);
    engine::Vector2 high = low;
    for (const engine::Vector2& corner : corners) {
        const engine::Vector2 pixel = toPixels.TransformPoint(corner);
        low = {std::min(low.x, pixel.x), std::min(low.y, pixel.y)};
        high = {std::max(high.x, pixel.x), std::max(high.y, pixel.y)};
    }
    engine::Rect shown = engine::Rect::FromMinMax(low, high);
    // Masks are looked for from the parent upwards, so a mask on the node itself does not cut its
    // own rectangle. Each one narrows what the previous left over.
    for (const engine::Node* at = node.Parent(); at != nullptr; at = at->Parent()) {
        if (const auto* mask = at->GetComponent<engine::RectMask>()) {
            shown = Intersection(shown, mask->ScreenRect(toPixels));
        }
    }
    if (shown.width <= 0 || shown.height <= 0) return std::nullopt;
    return shown;
}

// Tries the points in order and stops at the first hit. A hit on something below the node, such as
// a button's label, counts as reaching it.
bool ScreenChecks::Touchable(const engine::Node& node, const engine::Rect& pixels) const {
    const float height = app.GetScene().ScreenSize().y;
    // The centre and four points halfway to the corners; the pointer counts from the bottom.
    const std::array<engine::Vector2, 5> fractions{
        {{0.5f, 0.5f}, {0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}}};
    for (const engine::Vector2& fraction : fractions) {
        // Turns the top-left origin into the pointer's bottom one: on a screen 1000 high, a
        // control at y 100 with height 50 has its centre at 1000 - 125 = 875.
        const engine::Vector2 point{pixels.x + pixels.width * fraction.x,
                                    height - (pixels.y + pixels.height * fraction.y)};
        const engine::Node* hit = app.Pointer().Raycast(app.GetScene(), point);
        if (hit != nullptr && hit->IsChildOf(node)) return true;
    }
    return false;
}

// Collects the touchable controls of all windows first, then tests each against the safe area and
// each pair for overlap. Because the list is shared, controls of different windows are compared
// too.
void ScreenChecks::CheckTouchableControls(std::vector<RefereeFailure>& failures) const {
    const engine::Vector2 screen = app.GetScene().ScreenSize();
    const engine::Rect safe = engine::SafeArea::ScreenSafeArea(app.GetScene());
    struct Control {
        const engine::Node* node;
        engine::Rect pixels;
    };
    std::vector<Control> controls;
    for (const engine::Node* root : WindowRoots()) {
        for (const engine::Selectable* selectable :
             root->GetComponentsInChildren<engine::Selectable>()) {
            const engine::Node& node = selectable->GetNode();
            if (!selectable->IsInteractable() || !Visible(node)) continue;
            const std::optional<engine::Rect> pixels = ShownPixels(node);
            // Comes after the cheaper tests because it may cast five rays. A control that is
            // covered at all five points is dropped here, so a button under a dialog does not
            // clash with the dialog's own.
            if (!pixels || !Touchable(node, *pixels)) continue;
            // On a 1000x2000 screen this drops controls of 1,800,000 square pixels or more. Kept
            // in the list, a backdrop would be reported for reaching beyond the safe area.
            if (pixels->width * pixels->height >= screen.x * screen.y * BackdropShare) continue;
            controls.push_back({&node, *pixels});
        }
    }
    for (const Control& control : controls) {
        if (!Inside(control.pixels, safe, PixelSlack)) {
            failures.push_back(
                {"screen.outsideSafeArea",
                 fmt::format("{} at {} is not inside the safe area {}", PathOf(*control.node),
                             Pixels(control.pixels), Pixels(safe))});
        }
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // Starting at i + 1 visits each pair once and never pairs a control with itself.
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const Control& a = controls[i];
            const Control& b = controls[j];
            // A control nested in another is meant to lie over it, whatever their rectangles.
            if (a.node->IsChildOf(*b.node) || b.node->IsChildOf(*a.node)) continue;
            const engine::Rect shared = Intersection(a.pixels, b.pixels);
            // Both sides must exceed the slack: a shared strip of 300x2 passes, a corner of 3x3
            // goes on to the next tests.
            if (shared.width <= PixelSlack || shared.height <= PixelSlack) continue;
            // One inside the other is a card with a button on it, not two pushed together.
            if (Inside(a.pixels, b.pixels, 0) || Inside(b.pixels, a.pixels, 0)) continue;
            if (PackedTogetherOnPurpose(*a.node, *b.node)) continue;
            failures.push_back(
                {"screen.overlap", fmt::format("{} at {} and {} at {} overlap by {:.0f}x{:.0f} px",
                                               PathOf(*a.node), Pixels(a.pixels), PathOf(*b.node),
                                               Pixels(b.pixels), shared.width, shared.height)});
        }
    }
}

// Texts that draw nothing are skipped; the rest are first judged by their content and then by the
// room they take.
void ScreenChecks::CheckTexts(std::vector<RefereeFailure>& failures) const {
    for (const engine::Node* root : WindowRoots()) {
        for (const engine::Text* text : root->GetComponentsInChildren<engine::Text>()) {
            const engine::Node& node = text->GetNode();
            if (text->GetText().empty() || text->GetColor().a <= 0.01f || !Visible(node)) continue;
            if (!ShownPixels(node)) continue;  // scrolled out of its list
            if (IsRawKeyOrPlaceholder(text->GetText())) {
                failures.push_back({"screen.rawText",
                                    fmt::format("{} shows \"{}\"", PathOf(node), text->GetText())});
                continue;
            }
            // The box is the text's local rectangle, not screen pixels, so the camera's scale
            // plays no part in the comparison.
            const engine::Rect box = text->GetRectTransform().LocalRect();
            const engine::Text::ShownBlock shown = text->Shown();
            // A line's height carries the font's leading: half a line over is a line too many.
            // An emoji glyph is a little wider than the letters of its size.
            const float lineSlack = text->FontSize() * 0.5f;
            // True when no byte is a letter or digit, so a text of punctuation such as "+" gets
            // the wider slack as well. The cast is needed because isalnum is undefined for
            // negative char values.
            const bool emojiOnly = std::none_of(
                text->GetText().begin(), text->GetText().end(),
                [](char letter) { return std::isalnum(static_cast<unsigned char>(letter)) != 0; });
            // At font size 40 the width may run over by 6, or by 10 for emoji, and the height by
            // 20. PixelSlack is the floor for small fonts: at size 10, 0.15 gives 1.5, so 2 is
            // used.
            const float widthSlack =
                std::max(PixelSlack, text->FontSize() * (emojiOnly ? 0.25f : 0.15f));
            const bool wide = shown.size.x > box.width + widthSlack;
            const bool tall = shown.size.y > box.height + lineSlack;
            if (wide || tall || shown.cutsWord) {
                failures.push_back(
                    {"screen.textOverflow",
                     fmt::format("{} \"{}\" takes {:.0f}x{:.0f} in a box of {:.0f}x{:.0f}{}",
                                 PathOf(node), text->GetText(), shown.size.x, shown.size.y,
                                 box.width, box.height, shown.cutsWord ? " and cuts a word" : "")});
            }
        }
    }
}

// Needs both controllers: the main controller's facade tells which windows are dialogs, the stack
// lists the open ones. If either is missing, as when no main controller is in the scene, nothing
// is judged.
void ScreenChecks::CheckDialogDims(std::vector<RefereeFailure>& failures) const {
    const game::MainController* main = app.GetScene().FindComponent<game::MainController>();
    const game::GuiController* facade = main != nullptr ? main->GetGuiController() : nullptr;
    auto* stack = app.GetScene().FindComponent<game::Gui::GuiController>();
    if (facade == nullptr || stack == nullptr) return;
    const engine::Vector2 screen = app.GetScene().ScreenSize();
    const engine::Rect whole{0, 0, screen.x, screen.y};
    for (game::Gui::Window* window : stack->ActiveWindows()) {
        if (window->IsClosed() || !window->GetNode().ActiveInHierarchy() ||
            !facade->IsDialogWindow(*window)) {
            continue;
        }
        // "Shadow" dims what lies below; a full-screen window has its own "Backdrop" instead.
        const engine::Node* shadow = window->GetNode().FindChild("Shadow");
        if (shadow == nullptr) shadow = window->GetNode().FindChild("Backdrop");
        const auto* image = shadow != nullptr ? shadow->GetComponent<engine::Image>() : nullptr;
        // An inactive shadow yields no rectangle and is therefore reported as a missing dim, as is
        // one that masks cut away entirely.
        const std::optional<engine::Rect> pixels =
            shadow != nullptr && shadow->ActiveInHierarchy() ? ShownPixels(*shadow) : std::nullopt;
        // Passing this test guarantees that pixels holds a value, which the coverage test after it
        // dereferences. There the screen must lie inside the dim: one starting at y 5 fails, one
        // starting at y 2 is within the slack.
        if (image == nullptr || image->GetColor().a <= 0.01f || !pixels) {
            failures.push_back({"screen.dim", window->GetNode().Name() + " has no dim behind it"});
        } else if (!Inside(whole, *pixels, PixelSlack)) {
            failures.push_back(
                {"screen.dim",
                 fmt::format("{}'s dim {} leaves part of the screen {} uncovered",
                             window->GetNode().Name(), Pixels(*pixels), Pixels(whole))});
        }
    }
}

}  // namespace autoplay
