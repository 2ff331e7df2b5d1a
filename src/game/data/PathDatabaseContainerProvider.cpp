/*
 * Turns the resources folder into the path of the database file, reads that file whole into memory
 * and passes the text to DatabaseContainer::FromText together with the path.
 */
#include "game/data/PathDatabaseContainerProvider.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "game/data/DatabaseLoadError.h"

namespace game {

std::filesystem::path PathDatabaseContainerProvider::FilePath() const {
    return resourcesRoot / (std::string(ResourcePath) + ".json");
}

DatabaseContainer PathDatabaseContainerProvider::Load() const {
    const std::filesystem::path path = FilePath();
    // Binary mode keeps the bytes as they are, with no line-end translation.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw DatabaseLoadError(path.string(), "", "",
                                std::string("cannot open: ") + std::strerror(errno));
    }
    std::ostringstream text;
    // An empty file sets failbit on text only, so an empty string goes on to FromText.
    text << file.rdbuf();
    if (file.bad()) {
        throw DatabaseLoadError(path.string(), "", "",
                                std::string("cannot read: ") + std::strerror(errno));
    }
    return DatabaseContainer::FromText(text.str(), path.string());
}

}  // namespace game
