/*
 * Draws the recorded run as a picture by joining the app's render pipeline for one screenshot.
 * Save adds the chart as a pass, and Render then lays out two plots, a strip of full-field times
 * and a numbered legend from top to bottom. Positions go through XOf and YOf, so curves, markers
 * and ticks share one scale, and the text goes through Label. The record is only read.
 */
#include "autoplay/PacingChart.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "autoplay/PacingRecorder.h"
#include "autoplay/PacingReport.h"
#include "engine/app/App.h"
#include "engine/core/Affine2.h"
#include "engine/core/Rect.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/TextTextureCache.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace autoplay {

namespace {

// Above the world and every UI canvas: the chart covers the whole frame.
constexpr int ChartPassPriority = 1000000;
// Left edge of the plots in pixels; the value labels are right-aligned into this space.
constexpr float Margin = 56;

const engine::Color Background{0.07f, 0.09f, 0.16f};
const engine::Color PlotBackground{0.11f, 0.14f, 0.24f};
const engine::Color GridColor{1, 1, 1, 0.12f};
const engine::Color TextColor{0.9f, 0.92f, 0.97f};
const engine::Color IncomeColor{0.36f, 0.86f, 0.47f};
const engine::Color BalanceColor{1.0f, 0.78f, 0.25f};
const engine::Color EraColor{0.45f, 0.78f, 1.0f, 0.75f};
const engine::Color PlanetColor{1.0f, 0.42f, 0.85f};
const engine::Color FullColor{0.95f, 0.33f, 0.3f};

// A pleasant step for time ticks: about five over the run.
double TickStep(double totalMinutes) {
    // Takes the first step that fits at most six times: 10 minutes give 10 at step 1 and 5 at step
    // 2, so 2 is used; 45 minutes get a step of 10.
    for (double step : {1.0, 2.0, 5.0, 10.0, 15.0, 30.0, 60.0, 120.0, 240.0, 480.0}) {
        if (totalMinutes / step <= 6) return step;
    }
    // Reached only by runs of more than 2880 minutes, six steps of 480.
    return 960;
}

}  // namespace

// The pipeline is given this object itself, so the pass has to be removed on both ways out;
// otherwise it would cover later frames and outlive the chart. The error is passed on to the
// caller after the removal.
void PacingChart::Save(engine::App& app, const std::filesystem::path& file) {
    app.Pipeline().AddPass(*this, ChartPassPriority);
    try {
        app.SaveScreenshot(file);
    } catch (...) {
        app.Pipeline().RemovePass(*this);
        throw;
    }
    app.Pipeline().RemovePass(*this);
}

void PacingChart::Render(engine::FrameContext& frame) {
    const float width = static_cast<float>(frame.painter.Width());
    const float height = static_cast<float>(frame.painter.Height());
    // Painted first and over the whole frame, hiding whatever the earlier passes drew.
    frame.painter.FillRect({0, 0, width, height}, Background);
    Label(frame, fmt::format("Pacing of {} of play", PacingReport::GameTime(record.gameSeconds)),
          {Margin, 14}, 22, TextColor);

    // Both plots share this upper end, so their heights can be compared. It starts at 1, so an
    // empty or very poor run still gets a scale of 0 to 3 and not an empty range.
    double top = 1;
    for (const PacingRecord::EconomySample& sample : record.economy) {
        top = std::max({top, sample.incomeLog10, sample.balanceLog10});
    }
    // Rounded up to a multiple of three powers of ten, so the top falls on a grid step: 7.2
    // becomes 9.
    top = std::ceil(top / 3) * 3;
    const float plotWidth = width - Margin - 20;
    // Sizes follow the picture's height, while the gaps for titles and tick labels stay fixed in
    // pixels.
    const float plotHeight = height * 0.25f;
    const Plot income{Margin, 70, plotWidth, plotHeight, 0, top};
    const Plot balance{Margin, income.top + plotHeight + 56, plotWidth, plotHeight, 0, top};
    DrawPlot(frame, income, "Income per second (log scale)", true, IncomeColor);
    DrawPlot(frame, balance, "Balance (log scale)", false, BalanceColor);

    // The strip of full fields, under the balance plot.
    const float stripTop = balance.top + plotHeight + 34;
    Label(frame, "Field full", {Margin, stripTop - 18}, 13, TextColor);
    frame.painter.FillRect({Margin, stripTop, plotWidth, 12}, PlotBackground);
    for (std::size_t index = 0; index < record.economy.size(); ++index) {
        if (!record.economy[index].fieldFull) continue;
        // A sample stands for the interval that ends at it, so the bar reaches back by one
        // interval. XOf clamps a start before zero to the left edge.
        const float from =
            XOf(balance, record.economy[index].gameSeconds - PacingRecorder::EconomyInterval);
        const float to = XOf(balance, record.economy[index].gameSeconds);
        // At least a pixel wide, so a short full spell in a long run stays visible.
        frame.painter.FillRect({from, stripTop, std::max(1.0f, to - from), 12}, FullColor);
    }
    // Only the strip's place and size matter to the time axis; the 0 to 1 value range is a filler.
    DrawTimeAxis(frame, {Margin, stripTop, plotWidth, 12, 0, 1});
    DrawLegend(frame, stripTop + 44);
}

void PacingChart::DrawPlot(engine::FrameContext& frame, const Plot& plot, const std::string& title,
                           bool income, engine::Color color) {
    Label(frame, title, {plot.left, plot.top - 22}, 15, color);
    frame.painter.FillRect({plot.left, plot.top, plot.width, plot.height}, PlotBackground);
    const double span = plot.maxValue - plot.minValue;
    const double step = span > 24 ? 6 : 3;
    // The small allowance keeps the top line from being lost to rounding.
    for (double value = plot.minValue; value <= plot.maxValue + 0.01; value += step) {
        const float y = YOf(plot, value);
        frame.painter.FillRect({plot.left, y, plot.width, 1}, GridColor);
        Label(frame, PacingReport::Amount(value), {plot.left - 6, y - 8}, 12, TextColor, true);
    }
    // Drawn before the curve, so the curve stays on top of the milestone lines.
    DrawMarkers(frame, plot);
    bool first = true;
    engine::Vector2 previous;
    for (const PacingRecord::EconomySample& sample : record.economy) {
        // Amounts below one have a negative logarithm and are drawn on the bottom line.
        const double value = std::max(0.0, income ? sample.incomeLog10 : sample.balanceLog10);
        const engine::Vector2 point{XOf(plot, sample.gameSeconds), YOf(plot, value)};
        // The first sample has no predecessor, so a record with a single sample draws no line.
        if (!first) Line(frame, previous, point, color, 2);
        previous = point;
        first = false;
    }
    DrawTimeAxis(frame, plot);
}

void PacingChart::DrawTimeAxis(engine::FrameContext& frame, const Plot& plot) {
    // The floor of one minute matches the 60 seconds in XOf, so the ticks and the curve agree on
    // very short runs.
    const double minutes = std::max(1.0, record.gameSeconds / 60);
    const double step = TickStep(minutes);
    for (double minute = 0; minute <= minutes + 0.01; minute += step) {
        const float x = XOf(plot, minute * 60);
        frame.painter.FillRect({x, plot.top + plot.height, 1, 5}, TextColor);
        Label(frame, PacingReport::GameTime(minute * 60), {x - 12, plot.top + plot.height + 6}, 11,
              TextColor);
    }
}

// Numbers the milestones in record order, just as DrawLegend does; the two counts must stay in
// step for the numbers to lead to the right legend rows.
void PacingChart::DrawMarkers(engine::FrameContext& frame, const Plot& plot) {
    int number = 0;
    for (const PacingRecord::Milestone& milestone : record.milestones) {
        ++number;
        const bool planet = milestone.kind == PacingRecord::MilestoneKind::Planet;
        const engine::Color color = planet ? PlanetColor : EraColor;
        const float x = XOf(plot, milestone.gameSeconds);
        // Four pixels drawn in every eight make a dashed line.
        for (float y = plot.top; y < plot.top + plot.height; y += 8) {
            frame.painter.FillRect({x, y, planet ? 2.0f : 1.0f, 4}, color);
        }
        // Labels cycle through three rows, 2, 15 and 28 pixels below the top, so close milestones
        // do not write over each other; the fourth returns to the first row.
        Label(frame, std::to_string(number), {x + 3, plot.top + 2 + 13.0f * ((number - 1) % 3)}, 11,
              color);
    }
}

// Lists one milestone every 18 pixels and stops at the bottom of the picture, so a long run shows
// its earliest ones.
void PacingChart::DrawLegend(engine::FrameContext& frame, float top) {
    float y = top;
    const float bottom = static_cast<float>(frame.painter.Height()) - 18;
    int number = 0;
    for (const PacingRecord::Milestone& milestone : record.milestones) {
        ++number;
        if (y > bottom) break;
        const bool planet = milestone.kind == PacingRecord::MilestoneKind::Planet;
        // The first merge has a fixed text, as its id is not used; the other kinds are named by
        // theirs.
        const std::string what = milestone.kind == PacingRecord::MilestoneKind::FirstMerge
                                     ? "first merge"
                                     : (planet ? "planet " : "era ") + milestone.id;
        Label(
            frame,
            fmt::format("{}  {}  {}", number, PacingReport::GameTime(milestone.gameSeconds), what),
            {Margin, y}, 13,
            planet ? PlanetColor
                   : (milestone.kind == PacingRecord::MilestoneKind::Era ? EraColor : TextColor));
        y += 18;
    }
    // A run that ended before any game time passed shows 0 instead of dividing by zero.
    const double fullShare =
        record.gameSeconds > 0 ? 100.0 * record.fieldFullSeconds / record.gameSeconds : 0;
    // Held at the bottom limit, so this summary is shown even when the list filled the space.
    Label(
        frame,
        fmt::format("Field full {:.1f} % of the time, {} times", fullShare, record.fieldFullSpells),
        {Margin, std::min(y + 6, bottom)}, 13, FullColor);
}

// Runs shorter than a minute are drawn on a one-minute axis: a 30-second run ends at half the
// width. Times outside the run are clamped to the plot's edges.
float PacingChart::XOf(const Plot& plot, double gameSeconds) const {
    const double total = std::max(60.0, record.gameSeconds);
    return plot.left + static_cast<float>(std::clamp(gameSeconds / total, 0.0, 1.0)) * plot.width;
}

// Screen y grows downwards, so the share is taken off the bottom edge. In a plot with top 70,
// height 200 and range 0 to 9, the value 3 lies at 270 - 66.7 = 203.3. The tiny least span avoids
// a division by zero.
float PacingChart::YOf(const Plot& plot, double value) {
    const double span = std::max(1e-6, plot.maxValue - plot.minValue);
    const double part = std::clamp((value - plot.minValue) / span, 0.0, 1.0);
    return plot.top + plot.height - static_cast<float>(part) * plot.height;
}

// Built from small squares, as many steps as the longer side has pixels, so neighbours lie at most
// a pixel apart on either axis. From (0, 0) to (30, 40) there are 40 steps of 0.75 by 1. Two equal
// points still get one step, which keeps the division valid.
void PacingChart::Line(engine::FrameContext& frame, engine::Vector2 from, engine::Vector2 to,
                       engine::Color color, float thickness) {
    const engine::Vector2 delta = to - from;
    const int steps =
        std::max(1, static_cast<int>(std::ceil(std::max(std::fabs(delta.x), std::fabs(delta.y)))));
    for (int step = 0; step <= steps; ++step) {
        const engine::Vector2 point = from + delta * (static_cast<float>(step) / steps);
        frame.painter.FillRect(
            {point.x - thickness / 2, point.y - thickness / 2, thickness, thickness}, color);
    }
}

// With alignRight, at.x is the text's right edge, otherwise its left; at.y is the top in both
// cases.
void PacingChart::Label(engine::FrameContext& frame, const std::string& text, engine::Vector2 at,
                        int pixels, engine::Color color, bool alignRight) {
    engine::Font& font = frame.resources.GetFont("Regular", pixels);
    const engine::Texture* texture = frame.textCache.Get(font, text);
    // No texture means nothing to draw, so the label is left out.
    if (texture == nullptr) return;
    const float width = static_cast<float>(texture->Width());
    const float height = static_cast<float>(texture->Height());
    // Kept inside the picture with a small border: the last time tick stands at the plot's
    // right edge, too near the picture's for its label.
    constexpr float Border = 4;
    // Never less than the border, even for text wider than the picture, because std::clamp needs
    // its lower bound not to exceed the upper.
    const float widest =
        std::max(Border, static_cast<float>(frame.painter.Width()) - width - Border);
    const float left = std::clamp(alignRight ? at.x - width : at.x, Border, widest);
    // Local units with y up, so the picture's top is up, as the painter expects.
    const engine::Affine2 flip{1, 0, 0, -1, 0, 0};
    // The flip negates y, so the rectangle is given from -(at.y + height) upwards and lands
    // between at.y and at.y + height on the picture.
    frame.painter.DrawQuad(*texture, {0, 0, texture->Width(), texture->Height()}, flip,
                           {left, -(at.y + height), width, height}, color);
}

}  // namespace autoplay
