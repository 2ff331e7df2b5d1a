#pragma once

#include <filesystem>
#include <string>

#include "autoplay/PacingRecord.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/IRenderPass.h"

namespace engine {
class App;
}

namespace autoplay {

// The pacing report as a picture, drawn by the engine's own painter over the whole frame:
// income per second and the balance over game time on log scales, a strip marking when the
// field was full, and markers with a legend for each era and planet. Save writes it as PNG.
class PacingChart final : public engine::IRenderPass {
public:
    explicit PacingChart(const PacingRecord& record) : record(record) {}

    // Draws the chart into the app's frame (off-screen when headless) and writes it.
    void Save(engine::App& app, const std::filesystem::path& file);
    void Render(engine::FrameContext& frame) override;

private:
    struct Plot {
        float left, top, width, height;  // output pixels, y down
        double minValue, maxValue;       // log10 at the bottom and top
    };

    void DrawPlot(engine::FrameContext& frame, const Plot& plot, const std::string& title,
                  bool income, engine::Color color);
    void DrawTimeAxis(engine::FrameContext& frame, const Plot& plot);
    void DrawMarkers(engine::FrameContext& frame, const Plot& plot);
    void DrawLegend(engine::FrameContext& frame, float top);
    float XOf(const Plot& plot, double gameSeconds) const;
    static float YOf(const Plot& plot, double value);
    static void Line(engine::FrameContext& frame, engine::Vector2 from, engine::Vector2 to,
                     engine::Color color, float thickness);
    static void Label(engine::FrameContext& frame, const std::string& text, engine::Vector2 at,
                      int pixels, engine::Color color, bool alignRight = false);

    const PacingRecord& record;
};

}  // namespace autoplay
