/*
 * Holds the fixed table of advertised features, in the order callers index it.
 */
#include "game/ads/AdVideoFeature.h"

namespace game {

std::span<const AdVideoFeature> AdVideoFeature::All() {
    // Static storage keeps the array alive after the return; the span only points at it.
    static constexpr AdVideoFeature features[] = {
        {"🎰", "AdVideoWindow_rouletteTitle", "AdVideoWindow_rouletteMessage",
         "AdVideoBackdropRoulette"},
        {"🪐", "AdVideoWindow_planetsTitle", "AdVideoWindow_planetsMessage",
         "AdVideoBackdropPlanets"},
        {"👑", "AdVideoWindow_vipTitle", "AdVideoWindow_vipMessage", "AdVideoBackdropVip"},
        {"🚀", "AdVideoWindow_missionsTitle", "AdVideoWindow_missionsMessage",
         "AdVideoBackdropMissions"},
    };
    return features;
}

}  // namespace game
