#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/App.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/TextTextureCache.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {

using testing_support::UiTestScene;

Text& Label(UiTestScene& ui, const std::string& value, Vector2 size) {
    Node& node = ui.Add(ui.Root(), "Label", size);
    Text& text = node.AddComponent<Text>();
    text.SetFontSize(24);
    text.SetText(value);
    return text;
}

TEST(TextTest, PreferredSizeIsOneLineWideAndWrapsToItsWidth) {
    UiTestScene ui;
    Text& text = Label(ui, "Eggs fall and hatch into creatures", {120, 30});
    text.CalculateLayoutInputHorizontal();
    const float oneLine = text.PreferredWidth();
    EXPECT_GT(oneLine, 300) << "the whole text on one line";
    text.CalculateLayoutInputVertical();
    const float wrapped = text.PreferredHeight();
    text.SetWrap(false);
    text.CalculateLayoutInputVertical();
    const float single = text.PreferredHeight();
    EXPECT_GT(single, 20);
    EXPECT_NEAR(wrapped / single, 4, 1.01f) << "wrapped at 120 the text takes several lines";

    text.SetWrap(true);
    text.SetLineSpacing(1.5f);
    text.CalculateLayoutInputVertical();
    EXPECT_GT(text.PreferredHeight(), wrapped * 1.3f) << "line spacing spreads the lines";
}

TEST(TextTest, SizeFitterGrowsTheLabelAroundLettersAndEmoji) {
    UiTestScene ui;
    Text& plain = Label(ui, "Цена x3", {10, 10});
    Text& mixed = Label(ui, "Цена 💎 x3", {10, 10});
    for (Text* text : {&plain, &mixed}) {
        auto& fitter = text->GetNode().AddComponent<ContentSizeFitter>();
        fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
        fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    }
    ui.LayOut();
    const Vector2 plainSize = plain.GetRectTransform().Size();
    const Vector2 mixedSize = mixed.GetRectTransform().Size();
    EXPECT_GT(mixedSize.x, plainSize.x + 20) << "the gem takes room in the line";
    EXPECT_FLOAT_EQ(mixedSize.y, plainSize.y) << "and stays within the line's height";
}

// A reward tile's label: best fit shrinks an amount range rather than cut it across lines, and
// still wraps a name at its blank and Japanese between any two letters rather than shrink
// them onto one line.
TEST(TextTest, BestFitShrinksRatherThanCutAWordAcrossLines) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
        bool cutWithoutBestFit;
    };
    const Case cases[] = {
        {"1.5K-250K", {"1.5K-250K"}, true},
        {"Random creature", {"Random", "creature"}, false},
        {"ランダムな生き物", {"ランダムな", "生き物"}, false},
    };
    for (const Case& c : cases) {
        UiTestScene ui;
        Text* labels[2] = {&Label(ui, c.text, {96, 44}), &Label(ui, c.text, {96, 44})};
        for (Text* label : labels) {
            label->SetFontSize(22);
            label->SetLineSpacing(0.9f);
        }
        labels[0]->SetBestFit(true, 11);
        ui.Frame();
        EXPECT_EQ(labels[0]->ShownLines(), c.lines) << c.text;
        if (c.cutWithoutBestFit) {
            EXPECT_GT(labels[1]->ShownLines().size(), 1u) << c.text << " is cut at full size";
        }
    }
}

TEST(TextTest, JapaneseLettersComeFromTheFallbackFontInTheSameLine) {
    UiTestScene ui;
    Text& japanese = Label(ui, "たまごを合体", {10, 10});
    Text& latin = Label(ui, "abcdef", {10, 10});
    for (Text* text : {&japanese, &latin}) {
        auto& fitter = text->GetNode().AddComponent<ContentSizeFitter>();
        fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
        fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    }
    ui.LayOut();
    const Vector2 size = japanese.GetRectTransform().Size();
    // Kana and ideographs are square, about as wide as the font is tall, where Latin letters
    // are about half that; drawn as the label font's missing-glyph boxes they would be narrow.
    EXPECT_GT(size.x, latin.GetRectTransform().Size().x * 1.4f)
        << "every letter is measured in the fallback font";
    EXPECT_LT(size.y, 24 * 2) << "on one line";
    japanese.GetRectTransform().SetAnchoredPosition({0, 100});
    ui.Frame();
    ui.GetApp().SaveScreenshot(std::filesystem::path(HATCHVERSE_TEST_WORK_DIR) / "Japanese.png");
}

// A Latin letter and an ideograph in one label stand on one baseline, although the fallback
// font that draws the ideograph has a taller ascent than the label's own font.
TEST(TextTest, FallbackLettersShareTheBaselineOfTheLabelFont) {
    UiTestScene ui;
    Text& label = Label(ui, "H       \u56fd", {10, 10});
    label.SetFontSize(48);
    auto& fitter = label.GetNode().AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    ui.Frame();
    const SurfacePtr pixels = ui.GetApp().Graphics().ReadPixels();
    ASSERT_NE(pixels, nullptr);
    const auto rgb = [&pixels](int x, int y) {
        const auto* p =
            static_cast<const std::uint8_t*>(pixels->pixels) + y * pixels->pitch + x * 4;
        return std::array<std::uint8_t, 3>{p[0], p[1], p[2]};
    };
    const auto background = rgb(0, 0);
    // The lowest inked row of each column, -1 for an empty column.
    std::vector<int> lowest(static_cast<std::size_t>(pixels->w), -1);
    for (int y = 0; y < pixels->h; ++y) {
        for (int x = 0; x < pixels->w; ++x) {
            if (rgb(x, y) != background) lowest[static_cast<std::size_t>(x)] = y;
        }
    }
    // The H's columns come first, the ideograph's last, with blank columns between.
    std::vector<std::pair<int, int>> glyphs;  // first column, lowest row
    for (int x = 0; x < pixels->w; ++x) {
        const int row = lowest[static_cast<std::size_t>(x)];
        if (row < 0) continue;
        if (glyphs.empty() || lowest[static_cast<std::size_t>(x - 1)] < 0)
            glyphs.push_back({x, row});
        glyphs.back().second = std::max(glyphs.back().second, row);
    }
    ASSERT_GE(glyphs.size(), 2u) << "both letters are drawn";
    const int latinBottom = glyphs.front().second;
    const int ideographBottom = glyphs.back().second;
    // An ideograph reaches a little below the baseline (about a twelfth of the size); placed
    // by its font's top alone it would sit a fifth of the size lower.
    EXPECT_NEAR(ideographBottom - latinBottom, 2, 4);
}

TEST(TextTest, RendersOnlyTheRunsThatChanged) {
    UiTestScene ui({1080, 1920});
    CanvasScaler& scaler = ui.Root().AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution({540, 960});
    Text& text = Label(ui, "12.5K 🪙", {300, 60});
    ui.Frame();
    TextTextureCache& cache = ui.GetApp().TextCache();
    const auto renders = cache.RenderCount();
    EXPECT_GE(renders, 2u) << "a run of letters and one of emoji";
    ui.Frame(5);
    EXPECT_EQ(cache.RenderCount(), renders) << "an unchanged label is not rendered again";
    text.SetText("12.6K 🪙");
    ui.Frame(2);
    EXPECT_EQ(cache.RenderCount(), renders + 1) << "only the changed run is rendered";
    text.SetColor(Color::FromBytes(255, 0, 0));
    ui.Frame(2);
    EXPECT_EQ(cache.RenderCount(), renders + 1) << "plain text is tinted, not rendered again";
}

}  // namespace
}  // namespace engine
