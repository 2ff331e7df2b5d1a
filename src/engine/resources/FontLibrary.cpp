/*
 * Finds font files by family name and keeps each opened font for the life of the library. Get
 * looks in its cache first, then asks FileOf for a path, which in turn has LoadFamilies read the
 * family list on first need. A broken list therefore shows up at the first look-up and not at
 * construction.
 */
#include "engine/resources/FontLibrary.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/JsonPointer.h"
#include "engine/resources/ResourceError.h"

namespace engine {

namespace {
const char* const FamiliesFile = "Fonts/Fonts.json";
}

FontLibrary::FontLibrary(std::filesystem::path resourcesRoot) : root(std::move(resourcesRoot)) {
    if (TTF_Init() != 0) {  // counted: every library pairs it with TTF_Quit
        throw std::runtime_error(std::string("Cannot start the font renderer: ") + TTF_GetError());
    }
}

FontLibrary::~FontLibrary() {
    // Members are destroyed only after this body, which would be after TTF_Quit; the fonts have to
    // be gone before the library under them shuts down.
    fonts.clear();
    TTF_Quit();
}

void FontLibrary::LoadFamilies() {
    // Set only after a full read, so a list that failed is read again at the next call.
    if (familiesLoaded) return;
    const std::filesystem::path file = root / FamiliesFile;
    std::ifstream stream(file);
    if (!stream) throw ResourceError("Fonts/Fonts", "Font list not found: " + file.string());
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(stream);
    } catch (const nlohmann::json::exception& error) {
        throw ResourceError("Fonts/Fonts",
                            "Font list " + file.string() + " is not JSON: " + error.what());
    }
    // contains is false for anything but an object, so a document that is an array or a number
    // ends here too.
    if (!document.contains("fonts") || !document["fonts"].is_object()) {
        throw ResourceError("Fonts/Fonts",
                            "Font list " + file.string() + ": expected {\"fonts\": {...}}");
    }
    // Filled apart and kept only once the whole list is read: a list that fails leaves no half
    // of it behind for the next look-up.
    std::map<std::string, std::vector<std::string>> found;
    for (const auto& [family, candidates] : document["fonts"].items()) {
        const bool files =
            candidates.is_array() &&
            std::all_of(candidates.begin(), candidates.end(),
                        [](const nlohmann::json& entry) { return entry.is_string(); });
        if (!files) {
            throw ResourceError("Fonts/Fonts", "Font list " + file.string() + ": /fonts/" +
                                                   JsonPointerToken(family) +
                                                   " must be a list of file names");
        }
        // An empty list passes the check above but adds no entry here, so its family is later
        // reported as not found.
        for (const auto& candidate : candidates)
            found[family].push_back(candidate.get<std::string>());
    }
    families = std::move(found);
    familiesLoaded = true;
}

bool FontLibrary::HasFamily(const std::string& family) {
    // Can throw for a missing or broken list. The answer speaks of the list only: a listed family
    // may still have no file on disk.
    LoadFamilies();
    return families.contains(family);
}

std::filesystem::path FontLibrary::FileOf(const std::string& family) {
    LoadFamilies();
    const auto found = families.find(family);
    if (found == families.end()) {
        throw ResourceError("Fonts/" + family, "Font family not found: " + family);
    }
    // Collects the paths that do not exist, joined as "a, b", for the message below.
    std::string tried;
    for (const std::string& candidate : found->second) {
        std::filesystem::path path(candidate);
        // Relative names start from the resources folder, not from the process's working
        // directory.
        if (path.is_relative()) path = root / path;
        if (std::filesystem::exists(path)) return path;
        tried += (tried.empty() ? "" : ", ") + path.string();
    }
    throw ResourceError("Fonts/" + family,
                        "No file of font family " + family + " exists (tried " + tried + ")");
}

Font& FontLibrary::Get(const std::string& family, int pixelSize) {
    // The size is part of the key: one family at 24 and at 32 pixels is opened twice.
    const auto key = std::make_pair(family, pixelSize);
    const auto cached = fonts.find(key);
    if (cached != fonts.end()) return *cached->second;
    const std::filesystem::path file = FileOf(family);
    TTF_Font* font = TTF_OpenFont(file.string().c_str(), pixelSize);
    if (font == nullptr) {
        throw ResourceError("Fonts/" + family,
                            "Cannot open font " + file.string() + ": " + TTF_GetError());
    }
    // The slot is made only once the file has opened, so a failed open leaves no empty entry to be
    // found later. The font sits behind a pointer and is not removed before the destructor, so
    // returned references stay valid as more are added.
    auto& slot = fonts[key];
    slot = std::make_unique<Font>(family, pixelSize, font);
    return *slot;
}

}  // namespace engine
