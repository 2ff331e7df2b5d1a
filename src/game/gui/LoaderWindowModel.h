#pragma once

namespace game {

class IVersionProvider;

// What the loader shows besides its progress: the version.
struct LoaderWindowModel {
    const IVersionProvider* VersionProvider = nullptr;
};

}  // namespace game
