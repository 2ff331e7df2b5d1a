#pragma once

#include <string>
#include <vector>

namespace game {

// A social-network link of the settings window, shown for the listed languages.
class SocialNetworkData final {
public:
    SocialNetworkData(std::string url, std::string icon,
                      std::vector<std::string> compatibilityLanguages)
        : url(std::move(url)),
          icon(std::move(icon)),
          compatibilityLanguages(std::move(compatibilityLanguages)) {}

    const std::string& Url() const { return url; }
    const std::string& Icon() const { return icon; }  // sprite name
    const std::vector<std::string>& CompatibilityLanguages() const {
        return compatibilityLanguages;
    }

private:
    std::string url;
    std::string icon;
    std::vector<std::string> compatibilityLanguages;
};

}  // namespace game
