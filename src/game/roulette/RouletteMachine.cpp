/*
 * Sells and settles one spin at a time. TrySpin takes the price, has the generator draw three
 * symbol ids, lets ResolveReward turn them into at most one reward, passes that to the applier and
 * saves. RouletteSpinOutcome carries the data through these steps, each filling in its part.
 * DrawIdle shares the draw but touches neither currencies nor the save. The constructor checks the
 * reward kinds in the data first, and ResolveReward relies on that check.
 */
#include "game/roulette/RouletteMachine.h"

#include <algorithm>
#include <vector>

#include "game/data/CreaturePossibleReward.h"
#include "game/data/CurrencyData.h"
#include "game/data/CurrencyPossibleReward.h"
#include "game/data/IncomeDependsPossibleReward.h"
#include "game/data/RouletteData.h"
#include "game/economy/ICurrencyController.h"
#include "game/states/IGameStatesSaver.h"
#include "game/world/CreatureReward.h"
#include "game/world/CurrencyReward.h"
#include "game/world/IRewardApplier.h"
#include "game/world/PossibleRewardToRewardConverter.h"
#include "game/world/UnsupportedRewardError.h"

namespace game {

RouletteMachine::RouletteMachine(const RouletteData& rouletteData,
                                 ICurrencyController& currencyController,
                                 IRewardApplier& rewardApplier, IGameStatesSaver& gameStatesSaver,
                                 Random& random)
    : rouletteData(rouletteData),
      currencyController(currencyController),
      rewardApplier(rewardApplier),
      gameStatesSaver(gameStatesSaver),
      generator(rouletteData, random),
      rewardConverter(std::make_unique<PossibleRewardToRewardConverter>(currencyController)) {
    // The roulette pays currencies (fixed or by income) and creatures; anything else in its
    // data is refused at once rather than after a player has paid.
    for (const RouletteSlotData& slot : rouletteData.RouletteSlotDatas()) {
        // An entry without a reward passes the check, because ResolveReward skips it as no prize.
        for (const RouletteSlotRewardData& entry : slot.RouletteSlotRewardDatas()) {
            const PossibleRewardBase* reward = entry.PossibleReward.get();
            if (reward == nullptr || dynamic_cast<const CurrencyPossibleReward*>(reward) ||
                dynamic_cast<const IncomeDependsPossibleReward*>(reward) ||
                dynamic_cast<const CreaturePossibleReward*>(reward))
                continue;
            throw UnsupportedRewardError(reward->KindName());
        }
    }
}

// Defined here because the header only forward-declares PossibleRewardToRewardConverter, and
// unique_ptr needs the complete type to delete it.
RouletteMachine::~RouletteMachine() = default;

// The default price has priority; the alternative is tried only when the default cannot be paid.
// PaidWithSpins is set in the first branch alone, so it tells which price was taken.
std::optional<RouletteSpinOutcome> RouletteMachine::TrySpin(const IPlanetUnitsReadOnly& planet) {
    RouletteSpinOutcome outcome;
    if (currencyController.EnoughtCurrency(rouletteData.DefaultPrice())) {
        outcome.Paid = rouletteData.DefaultPrice();
        outcome.PaidWithSpins = true;
    } else if (currencyController.EnoughtCurrency(rouletteData.AlternativePrice())) {
        outcome.Paid = rouletteData.AlternativePrice();
    } else {
        return std::nullopt;
    }
    // The price goes before the draw, so the generator judges how full the spins are by the
    // balance left after payment: with 50 spins and a price of 1 it sees 49.
    currencyController.CurrencyDelta({outcome.Paid.Currency, -outcome.Paid.Value});
    outcome.SlotIds = Draw();
    ResolveReward(outcome, planet);
    // A losing draw leaves Reward null and nothing is applied, but the save still follows because
    // the price has been taken.
    if (outcome.Reward != nullptr) rewardApplier.ApplyReward(*outcome.Reward);
    gameStatesSaver.Save();
    return outcome;
}

RouletteResultGenerator::Result RouletteMachine::DrawIdle() { return Draw(); }

// Reads the balance and the cap afresh for each draw, since they decide whether the spins symbol
// may land on the first reel.
RouletteResultGenerator::Result RouletteMachine::Draw() {
    return generator.Generate(currencyController.SpinCurrency().Value(),
                              currencyController.GetCurrencyData("Spin").MaxCount());
}

void RouletteMachine::ResolveReward(RouletteSpinOutcome& outcome,
                                    const IPlanetUnitsReadOnly& planet) const {
    // How many reels show each symbol, in order of first appearance.
    std::vector<std::pair<std::string, int>> counts;
    // Symbols A, B, A become {A, 2}, {B, 1}. A vector rather than a map keeps the reel order,
    // which later decides which currency is paid.
    for (const std::string& id : outcome.SlotIds) {
        auto found = std::find_if(counts.begin(), counts.end(),
                                  [&id](const auto& entry) { return entry.first == id; });
        if (found != counts.end()) {
            ++found->second;
        } else {
            counts.emplace_back(id, 1);
        }
    }
    // A creature (or any non-currency reward) comes before currencies; currencies of one key
    // are added together. One reward per spin.
    std::unique_ptr<RewardBase> firstOther;
    std::vector<CurrencyValue> currencies;
    bool bigMoney = false;
    for (const auto& [id, count] : counts) {
        // An unknown symbol, or one with no reward for this count, adds nothing; the other symbols
        // can still win.
        const RouletteSlotData* slot = rouletteData.GetRouletteSlotData(id);
        if (slot == nullptr) continue;
        const RouletteSlotRewardData* rewardData = slot->TryGetRewardData(count);
        if (rewardData == nullptr || rewardData->PossibleReward == nullptr) continue;
        std::unique_ptr<RewardBase> reward =
            rewardConverter->Convert(*rewardData->PossibleReward, planet);
        if (auto* currency = dynamic_cast<CurrencyReward*>(reward.get())) {
            // An income-dependent prize while nothing earns yet is worth nothing: no win.
            if (currency->Value.Value <= BigInteger(0)) continue;
            // Two symbols paying 100 and 50 of one key become a single entry of 150, which keeps
            // the place of the first.
            auto same = std::find_if(currencies.begin(), currencies.end(),
                                     [currency](const CurrencyValue& value) {
                                         return value.Currency == currency->Value.Currency;
                                     });
            if (same != currencies.end()) {
                same->Value += currency->Value.Value;
            } else {
                currencies.push_back(currency->Value);
            }
            // A count of 3 means all reels show one symbol, so no other symbol can have added to
            // this win. The check sits after the zero test, so a worthless prize never counts as
            // big money.
            if (count == 3) bigMoney = true;
        } else if (firstOther == nullptr) {
            firstOther = std::move(reward);  // a creature: the data holds nothing else
        }
    }
    // The creature wins outright: the early return drops any currencies gathered above and leaves
    // Amount and BigMoney unset.
    if (auto* creature = dynamic_cast<CreatureReward*>(firstOther.get())) {
        outcome.Kind = RouletteSpinOutcome::RewardKind::Creature;
        outcome.CreatureId = creature->UnitId;
        outcome.Reward = std::move(firstOther);
        return;
    }
    // No prize at all: Reward stays null, which TrySpin takes as a loss.
    if (currencies.empty()) return;
    // Only the first paying key is credited. If the first symbol pays 2 "Spin" and the next 5
    // "Hard", the player gets the 2 spins.
    const CurrencyValue& won = currencies.front();
    outcome.Amount = won;
    outcome.BigMoney = bigMoney;
    // A new reward is built from the sum, because each converted reward held only its own symbol's
    // part.
    outcome.Reward = std::make_shared<CurrencyReward>(won);
    if (won.Currency == "Spin") {
        outcome.Kind = RouletteSpinOutcome::RewardKind::Spins;
    } else if (won.Currency == "Hard") {
        outcome.Kind = RouletteSpinOutcome::RewardKind::Crystals;
    } else {
        // Every key other than "Spin" and "Hard" is reported as coins.
        outcome.Kind = RouletteSpinOutcome::RewardKind::Coins;
    }
}

}  // namespace game
