#pragma once

#include <string>

#include "game/localization/LocalizationComponentBase.h"

namespace engine {
class Text;
}

namespace game {

// Fills the label on its node with the text of its key ("key" in the template), in the current
// language, and again whenever the language changes.
class LocalizedText : public LocalizationComponentBase {
public:
    const std::string& Key() const { return key; }
    // Sets the key and updates at once.
    void SetKey(std::string newKey);
    void UpdateLocalize() override;

    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    engine::Text* Label();

private:
    std::string key;
    engine::Text* label = nullptr;
};

}  // namespace game
