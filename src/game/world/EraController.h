#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "game/foundation/BoolNotifyProperty.h"
#include "game/gui/ControllerValueBase.h"
#include "game/states/RelativeScreenPosition.h"
#include "game/world/CombineUnitsEventArgs.h"
#include "game/world/EggController.h"
#include "game/world/EraControllerContext.h"
#include "game/world/EraModel.h"
#include "game/world/ICanSpawnProvider.h"
#include "game/world/IEraView.h"
#include "game/world/UnitController.h"
#include "game/world/UnitControllersPair.h"

namespace game {

class EraData;
class EraState;
class IBoxView;
class UnitData;
class UnitState;

// One field of a planet: the creatures and eggs on it, the boxes of bought creatures, and the
// merges under way. It hatches eggs, opens boxes, pays tap income, finds a merge partner for a
// dropped creature and spawns what a merge yields; the planet decides every merge. It holds
// at most 16 objects and says whether one more fits. Every change that must survive is saved
// before the operation returns. Works the same with or without a connected view.
class EraController final : public ControllerValueBase<EraModel, IEraView>,
                            public ICanSpawnProvider {
public:
    static constexpr int MaxUnitsCountConst = 16;

    explicit EraController(EraControllerContext context);
    ~EraController() override;

    // A dropped creature found an equal partner; the planet answers.
    engine::Event<EraController&, const CombineUnitsEventArgs&> TryCombineUnitsEvent;
    // A merge has finished; the planet spawns its yield before the pair is removed, or refuses.
    engine::Event<EraController&, CombineUnitsEventArgs&> CombineUnitsEvent;
    // The field was swiped: -1 or 1.
    engine::Event<EraController&, int> TrySwitchEraEvent;
    // A creature was touched and paid.
    engine::Event<> UnitClicked;

    // Reading
    const std::vector<UnitController*>& Units() const { return units; }
    const std::vector<EggController*>& Eggs() const { return eggs; }
    int UnitsCount() const { return static_cast<int>(units.size() + eggs.size()); }
    const INotifyPropertyReadOnly<bool>& CanSpawnUnit() const override { return canSpawnUnit; }
    int MaxUnitsCount() const { return MaxUnitsCountConst; }
    const EraData& Data() const { return *Model().Data; }
    EraState& State() const { return *Model().State; }
    IEraView* GetView() const { return View(); }
    // The highest index in the era's creature list of a creature on the field; 0 when none.
    int MaxSpawnedUnitIndex() const;

    // Eggs and creatures
    EggController& SpawnEgg();
    // Cracks the egg into a creature (the egg's touch does this too).
    void CrackEgg(EggController& egg);
    // A bought creature whose saved entry (in its box) the caller has added.
    UnitController& SpawnBuyedUnit(const UnitData& unitData, UnitState& unitState);
    // Opens the box of a creature that is still in it (the box's touch does this too).
    void OpenBox(UnitController& unit);

    // Merging
    // Raises TryCombineUnitsEvent when the two are of one kind and out of their boxes.
    void OfferCombine(UnitController& dropped, UnitController& partner);
    bool CanCombineUnits(const UnitController& unitA, const UnitController& unitB) const;
    // Records the pair and animates it; without a view the merge finishes at once.
    void StartCombineUnits(UnitController& unitA, UnitController& unitB);
    UnitController& SpawnCombinedUnit(const UnitData& unitData, RelativeScreenPosition position);
    UnitController& SpawnUnitBonusEvolution(const UnitData& unitData,
                                            RelativeScreenPosition position);
    void RemoveUnitBonusEvolution(UnitController& unit);

    void EnableUnitAI(bool enabled);
    void UpdateProcess(float deltaTime);

protected:
    void InternalLoadModel(const EraModel& model) override;
    void InternalUnloadModel(const EraModel& model) override;
    void InternalConnectView(IEraView& view) override;
    void InternalDisconnectView(IEraView& view) override;

private:
    struct UnitSubscriptions {
        engine::Subscription action;
        engine::Subscription combine;
    };
    struct EggSubscriptions {
        engine::Subscription cracked;
    };
    struct Box {
        IBoxView* view;
        UnitController* unit;
        engine::Subscription clicked;
    };

    EggController& CreateEggController(EggState& eggState);
    UnitController& CreateUnitController(const UnitData& unitData, UnitState& unitState);
    UnitController& AddUnitOnField(const UnitData& unitData, RelativeScreenPosition position);
    void RemoveEgg(EggController& egg);
    void RemoveUnit(UnitController& unit);
    void CreateUnitView(IEraView& view, UnitController& unit);
    void ConnectEggView(EggController& egg, RelativeScreenPosition at);
    void RemoveBox(const IBoxView& boxView);
    void FinishCombine(UnitController& unitA, UnitController& unitB);
    void OnUnitAction(UnitController& unit, bool incomeMoney);
    void OnTryCombine(UnitController& unit);
    UnitController* FindUnitByView(const IUnitView& view) const;
    void UpdateCanSpawn();
    int HatchedUnitIndex() const;

    EraControllerContext context;
    std::vector<UnitController*> units;
    std::vector<EggController*> eggs;
    std::vector<Box> boxes;
    std::vector<UnitControllersPair> combineUnitsPairs;
    BoolNotifyProperty canSpawnUnit;
    std::unordered_map<const UnitController*, UnitSubscriptions> unitSubscriptions;
    std::unordered_map<const EggController*, EggSubscriptions> eggSubscriptions;

    // Pools: every controller ever made, and those free for reuse.
    std::vector<std::unique_ptr<UnitController>> unitControllers;
    std::vector<UnitController*> freeUnitControllers;
    std::vector<std::unique_ptr<EggController>> eggControllers;
    std::vector<EggController*> freeEggControllers;

    engine::Subscription unitsCombined;
    engine::Subscription swiped;
};

}  // namespace game
