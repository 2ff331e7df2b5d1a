/*
 * Builds a planet from separate arguments and fixes the reward for combining creatures at 1
 * "Hard", which no argument can change.
 */
#include "game/data/PlanetData.h"

namespace game {

// Text, amounts and upgrades arrive by value and are moved into the members, so temporaries need
// no second copy. In `id(std::move(id))` the outer name is the member and the inner one the
// parameter.
PlanetData::PlanetData(std::string id, std::string name, float positionFactor,
                       std::string startEraId, std::string icon, CurrencyValue price,
                       BigInteger unitPriceModificator, BigInteger unitIncomeModificator,
                       int tapModificatorRate, float unitBuyPriceIncreaseModificator,
                       ButtonLevels buttonLevels, Upgrades upgrades)
    : id(std::move(id)),
      name(std::move(name)),
      positionFactor(positionFactor),
      startEraId(std::move(startEraId)),
      icon(std::move(icon)),
      price(std::move(price)),
      unitPriceModificator(std::move(unitPriceModificator)),
      unitIncomeModificator(std::move(unitIncomeModificator)),
      tapModificatorRate(tapModificatorRate),
      unitBuyPriceIncreaseModificator(unitBuyPriceIncreaseModificator),
      buttonLevels(buttonLevels),
      upgrades(std::move(upgrades)),
      combineCreaturesReward{"Hard", BigInteger(1)} {}

}  // namespace game
