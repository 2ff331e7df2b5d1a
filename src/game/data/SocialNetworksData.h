/*
 * Holds a list of links taken over at construction and hands it out read-only, in the order given.
 */
#pragma once

#include <vector>

#include "game/data/SocialNetworkData.h"

namespace game {

// The social-network links of the settings window.
class SocialNetworksData final {
public:
    explicit SocialNetworksData(std::vector<SocialNetworkData> socialNetworkDatas)
        : socialNetworkDatas(std::move(socialNetworkDatas)) {}

    // Points into this object, so it stays valid only while the object lives.
    const std::vector<SocialNetworkData>& SocialNetworkDatas() const { return socialNetworkDatas; }

private:
    std::vector<SocialNetworkData> socialNetworkDatas;
};

}  // namespace game
