#pragma once

#include <string>

#include "game/foundation/NotifyProperty.h"
#include "game/states/EraObjectStateBase.h"

namespace game {

// A creature on an era field: which creature, whether it still sits in its unopened box, and
// how many creatures the entry stands for (more than one only for stacked copies of an era's
// last creature). `Count` is the live value views follow; it is saved as `_count`.
class UnitState final : public EraObjectStateBase {
public:
    UnitState() = default;

    const std::string& DataId() const { return _dataId; }
    void SetId(const std::string& dataId) { _dataId = dataId; }
    bool InBox() const { return _inBox; }
    void SetInBox(bool inBox) { _inBox = inBox; }
    NotifyProperty<int>& Count() { return _countProp; }
    const NotifyProperty<int>& Count() const { return _countProp; }

    // The saved members in stored order, listed once for writing and reading.
    template <typename Visit>
    void Members(Visit&& visit) {
        BaseMembers(visit);
        visit("_dataId", _dataId);
        visit("_inBox", _inBox);
        visit("_count", _count);
    }
    void Write(JsonWriter& writer);
    void Read(const JsonNode& node);

private:
    std::string _dataId;
    bool _inBox = false;
    int _count = 1;
    NotifyProperty<int> _countProp{1};
};

}  // namespace game
