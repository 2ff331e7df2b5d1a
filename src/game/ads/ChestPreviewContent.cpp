/*
 * Condenses a chest's possible rewards into a short list of icons with texts. Build scans the
 * rewards afresh for each row and merges the entries of one currency or one booster type into a
 * span from smallest to largest. The rows come in a fixed order: hard currency, soft currency,
 * random creature, then boosters in the order of AllBoosterTypes. The two currencies are required,
 * the other rows appear only when the chest can give them, and the chances play no part.
 */
#include "game/ads/ChestPreviewContent.h"

#include <algorithm>
#include <optional>

#include "game/ads/PossibleRewardLooks.h"
#include "game/data/BoosterPossibleReward.h"
#include "game/data/BoosterTypes.h"
#include "game/data/BoostersData.h"
#include "game/data/CurrencyData.h"
#include "game/data/CurrencyPossibleReward.h"
#include "game/data/ICurrencyDatasReadOnly.h"
#include "game/data/MissingKeyError.h"
#include "game/data/RandomCreaturePossibleReward.h"
#include "game/economy/ICurrencyFormater.h"
#include "game/economy/TimeSpanTexts.h"
#include "game/localization/CompositeFormat.h"
#include "game/localization/ILocalizator.h"

namespace game {

namespace {

constexpr const char* RandomCreaturesKey = "ChestPreviewWindow_randomCreatures";

// Has no empty state: both ends must start at the first value, which is why the callers keep it in
// an optional. Adding 3 to a range of 5 to 5 makes it 3 to 5.
template <typename T>
struct Range {
    T min;
    T max;
    void Add(const T& value) {
        min = std::min(min, value);
        max = std::max(max, value);
    }
};

// "5" when all amounts are equal (plain digits), else "2-6K" formatted.
RewardLook CurrencyRange(const std::vector<PossibleRewardChance>& possibleRewards,
                         const std::string& key, const ICurrencyDatasReadOnly& currencyDatas,
                         ICurrencyFormater& formater) {
    std::optional<Range<BigInteger>> range;
    for (const PossibleRewardChance& entry : possibleRewards) {
        // The cast gives null for rewards of another kind, which are skipped like those in another
        // currency.
        const auto* currency = dynamic_cast<const CurrencyPossibleReward*>(entry.Reward.get());
        if (currency == nullptr || currency->Value().Currency != key) continue;
        if (range)
            range->Add(currency->Value().Value);
        else
            range = Range<BigInteger>{currency->Value().Value, currency->Value().Value};
    }
    // A missing currency raises an error instead of leaving out its row, so Build returns no
    // partial list in that case.
    if (!range) throw MissingKeyError("The flying chest's rewards hold no " + key + " entry");
    const std::string& icon = currencyDatas.GetCurrencyData(key).Icon();
    if (range->min == range->max) return {icon, range->min.ToString()};
    const FormatArgument args[] = {formater.Format(range->min), formater.Format(range->max)};
    return {icon, CompositeFormat("{0}-{1}", args)};
}

}  // namespace

std::vector<RewardLook> ChestPreviewContent::Build(
    const std::vector<PossibleRewardChance>& possibleRewards,
    const ICurrencyDatasReadOnly& currencyDatas, const BoostersData& boostersData,
    const ILocalizator& localizator, ICurrencyFormater& formater) {
    std::vector<RewardLook> looks;
    looks.push_back(CurrencyRange(possibleRewards, CurrencyKeys::Hard, currencyDatas, formater));
    looks.push_back(CurrencyRange(possibleRewards, CurrencyKeys::Soft, currencyDatas, formater));
    const bool hasRandomCreature =
        std::any_of(possibleRewards.begin(), possibleRewards.end(), [](const auto& entry) {
            return dynamic_cast<const RandomCreaturePossibleReward*>(entry.Reward.get()) != nullptr;
        });
    // One row stands for all random creature rewards, however many entries there are.
    if (hasRandomCreature)
        looks.push_back(
            {PossibleRewardLooks::RandomCreatureSprite, localizator.Text(RandomCreaturesKey)});
    for (BoosterTypes type : AllBoosterTypes) {
        // Starts empty for each type, so lengths of different boosters never mix. Durations of 20,
        // 10 and 30 minutes for one type end as a range of 10 to 30.
        std::optional<Range<TimeSpan>> lengths;
        for (const PossibleRewardChance& entry : possibleRewards) {
            const auto* booster = dynamic_cast<const BoosterPossibleReward*>(entry.Reward.get());
            if (booster == nullptr || booster->Type() != type) continue;
            if (lengths)
                lengths->Add(booster->Duration());
            else
                lengths = Range<TimeSpan>{booster->Duration(), booster->Duration()};
        }
        // No reward of this type was found, so it gets no row.
        if (!lengths) continue;
        looks.push_back({boostersData.GetBoosterData(type).Icon(),
                         TimeSpanTexts::Range(lengths->min, lengths->max, &localizator)});
    }
    return looks;
}

}  // namespace game
