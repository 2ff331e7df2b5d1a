#pragma once

#include <string_view>
#include <vector>

#include "game/data/EraData.h"
#include "game/data/StringMap.h"

namespace game {

// Every era by id, in authored order.
class ErasData final {
public:
    // Throws DuplicateKeyError when two eras share an id.
    explicit ErasData(std::vector<EraData> eraDatas);

    const std::vector<EraData>& EraDatas() const { return eraDatas; }
    // Throws MissingKeyError for an id that is not an era.
    const EraData& GetEraData(std::string_view id) const;
    bool ContainsEraData(std::string_view id) const;

private:
    std::vector<EraData> eraDatas;
    StringMap<std::size_t> erasDictionary;  // id to position in eraDatas
};

}  // namespace game
