#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

class EraData;
class UnitsData;

// The eras to choose from (never empty), and what receives the chosen era's id.
struct SelectEraWindowModel {
    std::vector<const EraData*> EraDatas;
    const game::UnitsData* UnitsData = nullptr;
    std::function<void(const std::string& eraId)> CloseWindowCallback;
};

}  // namespace game
