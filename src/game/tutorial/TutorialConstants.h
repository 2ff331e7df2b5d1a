#pragma once

namespace game::Constants::Tutorial {

// The fixed ids of the tutorial branches; the authored branch records carry the same ids.
inline constexpr const char* MergeTutorialId = "90436e92-80ce-4914-81a3-d757144e6d9a";
inline constexpr const char* BuyUnitTutorialId = "1f62b64a-c63e-4b76-969c-888345fb4695";
inline constexpr const char* RouletteTutorialId = "d2185515-b345-45b5-a2e2-3134847dfda9";
inline constexpr const char* BuyPlanetTutorialId = "846be2dc-69ac-4945-a80b-3bd7ba2807b8";
inline constexpr const char* StartMissionTutorialId = "a16178ac-d3e7-42cb-8419-fa9ef58bb448";

}  // namespace game::Constants::Tutorial
