#pragma once

#include <functional>

#include "game/core/IUpdatable.h"
#include "game/foundation/INotifyPropertyReadOnly.h"

namespace engine {
class Time;
}

namespace game {

class EraController;
class IFieldFullHint;
class IMergeHintView;
class IPlanetProvider;
class PlanetController;
class UnitController;

// Helps a player who has stalled: after a while without a touch, while two creatures of the
// era on screen could merge, it shows them pulsing with a link between them; on a full field
// with nothing to merge it points at an era with room, or at the creatures shop. Any touch
// withdraws the hint and starts the wait again; nothing is shown while the switch is off,
// while the game says it is busy (a tutorial step, a dialog) or while a finger is down.
class MergeHintController final : public IUpdatable {
public:
    static constexpr float IdleSeconds = 5.0f;

    // `fieldFullHint` may be null: a full field then shows nothing. `busy` answers whether the
    // game is in a moment no hint may interrupt.
    MergeHintController(const IPlanetProvider& planets,
                        const INotifyPropertyReadOnly<bool>& enabled, std::function<bool()> busy,
                        const engine::Time& time, IMergeHintView& view,
                        IFieldFullHint* fieldFullHint);

    // Input: a finger came down (the hint goes and the wait starts again) or was lifted.
    void PointerPressed();
    void PointerReleased();

    // IUpdatable
    void UpdateProcess() override;

    // Two creatures of the era that the planet would merge if one were dropped on the other;
    // false when there are none.
    static bool FindMergeablePair(const PlanetController& planet, const EraController& era,
                                  UnitController*& first, UnitController*& second);

private:
    enum class Shown { Nothing, Pair, EraWithRoom, Shop };

    void Withdraw();
    void ShowPair(const EraController& era, UnitController& first, UnitController& second);
    void ShowFieldFull(const PlanetController& planet);

    const IPlanetProvider& planets;
    const INotifyPropertyReadOnly<bool>& enabled;
    std::function<bool()> busy;
    const engine::Time& time;
    IMergeHintView& view;
    IFieldFullHint* fieldFullHint;

    float idleSeconds = 0;
    bool pointerHeld = false;
    Shown shown = Shown::Nothing;
    const UnitController* shownFirst = nullptr;
    const UnitController* shownSecond = nullptr;
    const EraController* shownEra = nullptr;
};

}  // namespace game
