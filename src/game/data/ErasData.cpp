/*
 * Keeps the eras in authored order and finds them by id through a map of positions filled once, in
 * the constructor.
 */
#include "game/data/ErasData.h"

#include "game/data/DuplicateKeyError.h"
#include "game/data/MissingKeyError.h"

namespace game {

ErasData::ErasData(std::vector<EraData> eraDatas) : eraDatas(std::move(eraDatas)) {
    // The parameter hides the member of the same name and has been moved from, hence this->.
    for (std::size_t i = 0; i < this->eraDatas.size(); ++i) {
        const std::string& id = this->eraDatas[i].Id();
        if (!erasDictionary.emplace(id, i).second) {
            throw DuplicateKeyError("Era id \"" + id + "\" is used twice", id);
        }
    }
}

const EraData& ErasData::GetEraData(std::string_view id) const {
    const auto found = erasDictionary.find(id);
    if (found == erasDictionary.end())
        throw MissingKeyError("No era with id \"" + std::string(id) + "\"");
    // A stored position, unlike a pointer, still fits after the whole object is copied.
    return eraDatas[found->second];
}

bool ErasData::ContainsEraData(std::string_view id) const {
    return erasDictionary.find(id) != erasDictionary.end();
}

}  // namespace game
