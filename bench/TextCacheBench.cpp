// Texts on screen: finding a rendered text in the cache (and what that allocates), and a frame of
// a list of labels with emoji, headless at 540x960 with the software renderer.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/render/TextTextureCache.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
std::size_t allocations = 0;  // every allocation of the program, counted for the lookups
}

// Not inlined, so that the compiler does not pair what it allocates with `free`.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

engine::AppOptions Headless() {
    engine::AppOptions options;
    options.headless = true;
    options.audio = false;
    options.resources = HATCHVERSE_RESOURCES_DIR;
    return options;
}

// Twenty labels' runs asked every frame, plain and outlined, as a screen of counters does.
void BM_TextCacheLookup(benchmark::State& state) {
    engine::App app(Headless());
    engine::TextTextureCache& cache = app.TextCache();
    engine::Font& font = app.GetResources().GetFont("Bold", 28);
    std::vector<std::string> texts;
    for (int i = 0; i < 20; ++i) {
        std::string amount = "+";
        amount.append(std::to_string(100 + i * 37)).append(".5K");
        texts.push_back(amount);
    }
    engine::TextTextureCache::Style outlined;
    outlined.outlineWidth = 2;
    for (const std::string& text : texts) {
        cache.Get(font, text);
        cache.Get(font, text, outlined);
    }
    const std::size_t before = allocations;
    std::size_t lookups = 0;
    for (auto _ : state) {
        for (const std::string& text : texts) {
            benchmark::DoNotOptimize(cache.Get(font, text));
            benchmark::DoNotOptimize(cache.Get(font, text, outlined));
        }
        lookups += 2 * texts.size();
    }
    state.counters["allocations/lookup"] =
        static_cast<double>(allocations - before) / static_cast<double>(lookups);
}
BENCHMARK(BM_TextCacheLookup)->Unit(benchmark::kMicrosecond);

// A column of 20 labels, each with letters and an emoji, drawn every frame.
void BM_EmojiLabelsFrame(benchmark::State& state) {
    engine::App app(Headless());
    engine::Node& root = app.GetScene().CreateNode("Canvas");
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>();
    const char* emoji[] = {"🐥", "💎", "🪙", "🥚", "🐣"};
    for (int i = 0; i < 20; ++i) {
        engine::Node& node = root.CreateChild("Label");
        auto& rect = node.AddComponent<engine::RectTransform>();
        rect.SetSizeDelta({400, 40});
        rect.SetAnchoredPosition({0, 400.0f - i * 42.0f});
        auto& text = node.AddComponent<engine::Text>();
        text.SetFontSize(28);
        std::string value = std::to_string(1000 + i * 137);
        value.append(" ").append(emoji[i % 5]).append(" x").append(std::to_string(i + 2));
        text.SetText(value);
    }
    app.StepFrames(1);
    app.RenderFrame();
    for (auto _ : state) app.RenderFrame();
}
BENCHMARK(BM_EmojiLabelsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
