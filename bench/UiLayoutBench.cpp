// Layout and drawing of a shop-like scroll list: 100 rows, each an icon, two labels and a
// button with a caption, in a vertical group sized by a content size fitter.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/app/App.h"
#include "engine/render/TextTextureCache.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderPass.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace engine;

struct ShopList {
    App app;
    RectTransform* content = nullptr;
    Text* firstName = nullptr;

    ShopList() : app(Options()) {
        Node& canvas = app.GetScene().CreateNode("Canvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<CanvasScaler>().SetReferenceResolution({540, 960});
        Node& view = Add(canvas, "View", {500, 800});
        view.AddComponent<Image>();
        view.AddComponent<RectMask>();
        ScrollRect& scroll = view.AddComponent<ScrollRect>();
        Node& list = Add(view, "Content", {0, 0});
        content = RectTransform::Of(list);
        content->SetPreset(RectTransform::Preset::TopStretch, true);
        auto& column = list.AddComponent<VerticalLayoutGroup>();
        column.SetSpacing(8);
        column.SetPadding({8, 8, 8, 8});
        column.SetChildForceExpandHeight(false);
        list.AddComponent<ContentSizeFitter>().SetVerticalFit(
            ContentSizeFitter::FitMode::PreferredSize);
        scroll.SetContent(content);
        const Sprite& egg = app.GetResources().GetSprite("UiEgg");
        for (int i = 0; i < 100; ++i) {
            Node& row = Add(list, "Row", {0, 0});
            row.AddComponent<Image>().SetType(Image::Type::Panel);
            auto& line = row.AddComponent<HorizontalLayoutGroup>();
            line.SetSpacing(12);
            line.SetPadding({10, 10, 8, 8});
            line.SetChildAlignment(Alignment::MiddleLeft);
            line.SetChildForceExpandWidth(false);
            line.SetChildForceExpandHeight(false);
            row.AddComponent<LayoutElement>().SetPreferredHeight(76);
            Node& icon = Add(row, "Icon", {56, 56});
            icon.AddComponent<Image>().SetSprite(&egg);
            auto& iconSize = icon.AddComponent<LayoutElement>();
            iconSize.SetPreferredWidth(56);
            iconSize.SetPreferredHeight(56);
            Node& texts = Add(row, "Texts", {0, 0});
            texts.AddComponent<VerticalLayoutGroup>().SetChildForceExpandHeight(false);
            texts.AddComponent<LayoutElement>().SetFlexibleWidth(1);
            Text& name = Label(texts, "Golden egg " + std::to_string(i), 24);
            if (i == 0) firstName = &name;
            Label(texts, "Hatches in " + std::to_string(i % 9 + 1) + " min", 17);
            Node& buy = Add(row, "Buy", {0, 0});
            buy.AddComponent<Image>().SetType(Image::Type::Panel);
            buy.AddComponent<Button>();
            auto& buySize = buy.AddComponent<LayoutElement>();
            buySize.SetPreferredWidth(120);
            buySize.SetPreferredHeight(50);
            Node& caption = Add(buy, "Label", {0, 0});
            RectTransform::Of(caption)->SetPreset(RectTransform::Preset::StretchAll);
            Text& price = caption.AddComponent<Text>();
            price.SetText("🪙 " + std::to_string(i + 1) + ".2K");
            price.SetAlignment(Alignment::MiddleCenter);
        }
        app.StepFrames(1);
        app.RenderFrame();
    }

    static AppOptions Options() {
        AppOptions options;
        options.headless = true;
        options.audio = false;
        options.resources = HATCHVERSE_RESOURCES_DIR;
        return options;
    }
    static Node& Add(Node& parent, const char* name, Vector2 size) {
        Node& node = parent.CreateChild(name);
        node.AddComponent<RectTransform>().SetSizeDelta(size);
        return node;
    }
    static Text& Label(Node& parent, const std::string& value, int size) {
        Node& node = Add(parent, "Label", {0, 0});
        Text& text = node.AddComponent<Text>();
        text.SetText(value);
        text.SetFontSize(size);
        text.SetWrap(false);
        return text;
    }
};

// The whole list laid out again: every row, icon, label and button measured and placed.
void BM_RebuildListLayout(benchmark::State& state) {
    ShopList list;
    for (auto _ : state) {
        LayoutRebuilder::ForceRebuildLayoutImmediate(*list.content);
        benchmark::DoNotOptimize(list.content->Size());
    }
    state.counters["contentHeight"] = list.content->Size().y;
}
BENCHMARK(BM_RebuildListLayout)->Unit(benchmark::kMicrosecond);

// One row's name changes: its label is measured again, and the groups above it while the
// sizes they report change; only the row's own line is placed again (at most a few per cent
// of the full rebuild above).
void BM_RebuildAfterOneNameChanged(benchmark::State& state) {
    ShopList list;
    int value = 0;
    for (auto _ : state) {
        list.firstName->SetText("Golden egg " + std::to_string(++value % 1000));
        LayoutRebuilder::RebuildMarked(*list.content);
    }
}
BENCHMARK(BM_RebuildAfterOneNameChanged)->Unit(benchmark::kMicrosecond);

// One row grows taller: the list's height changes, so the list places its rows again (those
// below move down) and sizes itself anew; the other rows keep their own layout.
void BM_RebuildAfterOneRowGrew(benchmark::State& state) {
    ShopList list;
    LayoutElement& row =
        *list.firstName->GetNode().Parent()->Parent()->GetComponent<LayoutElement>();
    int step = 0;
    for (auto _ : state) {
        row.SetPreferredHeight(76 + static_cast<float>(++step % 2) * 20);
        LayoutRebuilder::RebuildMarked(*list.content);
    }
    state.counters["contentHeight"] = list.content->Size().y;
}
BENCHMARK(BM_RebuildAfterOneRowGrew)->Unit(benchmark::kMicrosecond);

// The UI pass's layout step on a frame where nothing changed: the canvases are fitted and
// nothing is laid out again.
void BM_IdleLayoutPass(benchmark::State& state) {
    ShopList list;
    for (auto _ : state) UiRenderPass::LayOut(list.app.GetScene());
}
BENCHMARK(BM_IdleLayoutPass)->Unit(benchmark::kMicrosecond);

// A whole frame of the list: the scene's step, the UI pass's layout check and drawing at
// 540 x 960 (rows outside the viewport are clipped). No label is rendered again.
void BM_FrameWithList(benchmark::State& state) {
    ShopList list;
    TextTextureCache& cache = list.app.TextCache();
    const auto before = cache.RenderCount();
    for (auto _ : state) {
        list.app.StepFrames(1);
        list.app.RenderFrame();
    }
    state.counters["labelRenders"] = static_cast<double>(cache.RenderCount() - before);
}
BENCHMARK(BM_FrameWithList)->Unit(benchmark::kMicrosecond);

}  // namespace
