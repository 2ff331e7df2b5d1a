#pragma once

#include <array>
#include <optional>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/roulette/RouletteReelMotion.h"

namespace engine {
class RectTransform;
class Template;
}  // namespace engine

namespace game {

class RouletteSlotControl;

// One reel: an endless strip of cells behind the reel's window, three cells tall, the middle
// one on the pay line. Cells are numbered from the bottom as they come in at the top (0, 1, 2
// fill a fresh reel, 1 on the line); the few cell objects are reused as the strip turns, and
// each time one takes a new number the owner dresses it (OnFill). A spin turns the strip by
// exactly `slotCounts` cells, so after k spins the cell numbered 1 + k * slotCounts rests on
// the line: the owner dresses every cell whose number modulo `slotCounts` is 1 with the drawn
// symbol.
class RouletteSlotColumnControl final : public engine::Component {
public:
    static constexpr int VisibleSlotsCount = 3;

    engine::Event<> SpinningEnded;
    engine::Event<> SymbolPassed;  // a cell boundary crossed the pay line
    engine::Event<int, RouletteSlotControl&> OnFill;

    int SpinningOffsetSlotsCount() const { return slotCounts; }
    bool IsSpinning() const { return isSpinning; }
    float SlotHeight() const;
    // The number of the cell on the pay line once the reel rests.
    int RestingSlotIndex() const;
    RouletteSlotControl* RestingSlot() const;

    void StartSpinning();
    // Dresses every cell again (a new result to show at rest).
    void Refill();

    // "slotTemplate", "slotCounts" (at least 8, so the wind-up and slow-down fit), "speed"
    // (cells per second at top speed).
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;
    void Update() override;

private:
    static constexpr int CellCount =
        6;  // the three visible, one part-visible, one margin each side

    void Layout(bool redressAll);

    const engine::Template* slotTemplate = nullptr;
    int slotCounts = 24;
    float speed = 24;
    RouletteReelMotion motion{24, 24};
    engine::RectTransform* viewport = nullptr;
    std::array<RouletteSlotControl*, CellCount> cells{};
    std::array<int, CellCount> cellNumbers{};
    double scroll = 0;  // cells turned since the reel was made
    double spinStartScroll = 0;
    float spinTime = 0;
    bool isSpinning = false;
    bool needLayout = true;
};

}  // namespace game
