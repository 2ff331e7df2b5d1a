#pragma once

namespace game {

class ILocalizator;

// A control that shows localized text; its window hands it the localizator.
class ILocalizable {
public:
    virtual ~ILocalizable() = default;
    virtual void SetLocalizator(ILocalizator* localizator) = 0;
};

}  // namespace game
