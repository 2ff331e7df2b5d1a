#pragma once

#include "game/localization/LocalizedText.h"

namespace game {

// A localized label whose parent layout is rebuilt after every update, so that the sizes
// around it follow the new text at once (a button that grows with its caption).
class LocalizedLayoutText final : public LocalizedText {
public:
    void UpdateLocalize() override;
};

}  // namespace game
