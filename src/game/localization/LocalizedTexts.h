#pragma once

#include <string>
#include <vector>

#include "game/localization/LocalizationComponentBase.h"

namespace engine {
class Text;
}

namespace game {

// Localizes several labels of a window from one place: "labels" (paths to Text components) and
// "keys" (their localization keys, in the same order). Windows built from shared widgets use it,
// as an instance of a widget can set its labels' properties but not add components to them.
class LocalizedTexts final : public LocalizationComponentBase {
public:
    void UpdateLocalize() override;
    const std::vector<std::string>& Keys() const { return keys; }

    void BindProperties(engine::PropertyBinder& binder) override;

private:
    std::vector<engine::Text*> labels;
    std::vector<std::string> keys;
};

}  // namespace game
