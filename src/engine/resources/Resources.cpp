/*
 * Turns resource paths relative to one root folder into parsed JSON, templates and sorting layer
 * numbers, and hands sprites, fonts and sounds to their own libraries. FileOf checks each path
 * before it becomes a file name. LoadJson caches documents by path, and templates, sorting layers
 * and the sprite warm-up all read through it. Documents are shared pointers, so a caller may
 * outlast the cache, whereas a template is returned by reference and lives only as long as its
 * cache entry.
 */
#include "engine/resources/Resources.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/audio/SoundLibrary.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/ResourcePath.h"
#include "engine/scene/Template.h"

namespace engine {

// The parameter root has been moved from, so the libraries are given this->root. Members are built
// in the order of their declaration, so root must be declared before them, and fonts before
// sprites.
Resources::Resources(std::filesystem::path root, GraphicsDevice* graphics, AudioDevice* audio)
    : root(std::move(root)),
      fonts(this->root),
      sprites(this->root, graphics, fonts),
      sounds(std::make_unique<SoundLibrary>(this->root, audio)) {
    // With an error code the check answers false instead of throwing, so an unreadable folder gets
    // the message below as well.
    std::error_code error;
    if (!std::filesystem::is_directory(this->root, error)) {
        throw ResourceError("", "Resources folder not found: " + this->root.string() +
                                    " (give the folder with --resources)");
    }
}

// Defined here because std::unique_ptr needs the complete type to delete what it owns, and this
// file includes those types.
Resources::~Resources() = default;

void Resources::ForgetDocuments() {
    // References from LoadTemplate are invalid after this. Documents still held by a caller live
    // on.
    templates.clear();
    jsonCache.clear();
}

std::filesystem::path Resources::FileOf(std::string_view path) const {
    // "GUI/LoaderWindow" becomes GUI/LoaderWindow.json under the root; a path that fails the check
    // throws before the disk is touched.
    return root / ResourcePath::Checked(path, ".json");
}

bool Resources::Exists(std::string_view path) const {
    std::error_code ignored;
    // File system errors count as absent, but a malformed path still throws from FileOf.
    return std::filesystem::is_regular_file(FileOf(path), ignored);
}

std::vector<std::string> Resources::JsonPaths(std::string_view folder) const {
    std::vector<std::string> paths;
    const std::filesystem::path start =
        folder.empty() ? root : root / ResourcePath::Checked(folder, "");
    std::error_code error;
    // A folder that does not exist gives an empty list, not an error.
    if (!std::filesystem::is_directory(start, error)) return paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(start)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        // Made relative to the root, not to the folder, and stripped of the extension, so that
        // each result can be passed straight to LoadJson.
        std::filesystem::path relative = std::filesystem::relative(entry.path(), root);
        relative.replace_extension();
        paths.push_back(relative.generic_string());
    }
    // Directory iteration has no fixed order; sorting makes the result the same on each run.
    std::sort(paths.begin(), paths.end());
    return paths;
}

void Resources::QueueSpritesNamedIn(std::string_view path) {
    std::shared_ptr<const nlohmann::json> document;
    try {
        document = LoadJson(path);
    } catch (const ResourceError& error) {
        // Only a warm-up: the resource's own use reports it where it matters.
        spdlog::warn("Pictures of {} not made ahead: {}", path, error.what());
        return;
    }
    // Walks the whole document with its own stack instead of recursion, so deep nesting costs heap
    // and not call stack. The pointers lead into the document, which the shared pointer above
    // keeps alive until the end. The last item pushed is taken first, so names are not queued in
    // document order.
    std::vector<const nlohmann::json*> open{document.get()};
    while (!open.empty()) {
        const nlohmann::json& value = *open.back();
        open.pop_back();
        if (value.is_array()) {
            for (const nlohmann::json& item : value) open.push_back(&item);
            continue;
        }
        // Numbers, strings and other plain values hold nothing further to search.
        if (!value.is_object()) continue;
        for (const auto& [key, item] : value.items()) {
            if (key == "sprite" && item.is_string()) {
                sprites.QueueWarmUp(item.get<std::string>());
            } else {
                // A "sprite" that is not a string also lands here, and is searched like any other
                // value.
                open.push_back(&item);
            }
        }
    }
}

std::shared_ptr<const nlohmann::json> Resources::LoadJson(std::string_view path) {
    const auto cached = jsonCache.find(path);
    // Only paths that passed the check and parsed get into the cache, so a hit needs neither step
    // again. Failures are not remembered: the next call reads the file anew.
    if (cached != jsonCache.end()) return cached->second;
    const std::filesystem::path file = FileOf(path);
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw ResourceError(std::string(path), "Resource not found: \"" + std::string(path) +
                                                   "\" (" + file.string() + ")");
    }
    std::ostringstream text;
    text << stream.rdbuf();
    std::shared_ptr<const nlohmann::json> document;
    try {
        document = std::make_shared<const nlohmann::json>(nlohmann::json::parse(text.str()));
    } catch (const nlohmann::json::exception& error) {
        throw ResourceError(std::string(path), "Resource \"" + std::string(path) + "\" (" +
                                                   file.string() +
                                                   ") is not valid JSON: " + error.what());
    }
    jsonCache.emplace(std::string(path), document);
    return document;
}

const Template& Resources::LoadTemplate(std::string_view path) {
    const auto cached = templates.find(path);
    if (cached != templates.end()) return *cached->second;
    const std::shared_ptr<const nlohmann::json> document = LoadJson(path);
    std::unique_ptr<Template> loaded;
    try {
        // Only std::invalid_argument is turned into a ResourceError carrying the path; anything
        // else passes through unchanged.
        loaded = std::make_unique<Template>(std::string(path), *document);
    } catch (const std::invalid_argument& error) {
        throw ResourceError(std::string(path), error.what());
    }
    // Taken before the pointer moves into the map; the template itself stays where it is, so the
    // reference holds.
    const Template& result = *loaded;
    templates.emplace(std::string(path), std::move(loaded));
    return result;
}

const AudioClip& Resources::GetAudioClip(std::string_view name) {
    return sounds->Get(std::string(name));
}

SoundLibrary& Resources::Sounds() { return *sounds; }

int Resources::SortingLayerValue(std::string_view name) {
    if (!sortingLayersLoaded) {
        sortingLayersLoaded = true;
        // Without a SortingLayers file this is the one known layer.
        sortingLayers["Default"] = 0;
        if (Exists("SortingLayers")) {
            const auto document = LoadJson("SortingLayers");
            const nlohmann::json* layers =
                document->contains("layers") ? &(*document)["layers"] : nullptr;
            if (layers == nullptr || !layers->is_array()) {
                throw ResourceError("SortingLayers",
                                    "SortingLayers: expected {\"layers\": [names]}");
            }
            std::vector<std::string> names;
            for (std::size_t i = 0; i < layers->size(); ++i) {
                const nlohmann::json& entry = (*layers)[i];
                if (!entry.is_string()) {
                    throw ResourceError("SortingLayers",
                                        "SortingLayers: /layers/" + std::to_string(i) +
                                            ": expected a layer name, found " + entry.type_name());
                }
                names.push_back(entry.get<std::string>());
            }
            const auto defaultAt = std::find(names.begin(), names.end(), "Default");
            // Layers are numbered from "Default": for Back, Default, Front the offset is 1, which
            // gives -1, 0 and 1. When "Default" is not listed the offset is 0 and the first name
            // gets 0.
            const int offset =
                defaultAt == names.end() ? 0 : static_cast<int>(defaultAt - names.begin());
            sortingLayers.clear();
            for (std::size_t i = 0; i < names.size(); ++i) {
                sortingLayers[names[i]] = static_cast<int>(i) - offset;
            }
            // Has an effect only when the list leaves "Default" out, since emplace keeps an
            // existing entry; it then shares 0 with the first name.
            sortingLayers.emplace("Default", 0);
        }
    }
    const auto found = sortingLayers.find(name);
    if (found == sortingLayers.end()) {
        std::string known;
        for (const auto& entry : sortingLayers) known += (known.empty() ? "" : ", ") + entry.first;
        throw ResourceError("SortingLayers", "Unknown sorting layer \"" + std::string(name) +
                                                 "\" (known: " + known + ")");
    }
    return found->second;
}

void Resources::UnloadUnused() {
    for (auto it = jsonCache.begin(); it != jsonCache.end();) {
        // A count of 1 means that only the cache holds the document. One still in use stays, so
        // that later callers share it instead of parsing a second copy.
        if (it->second.use_count() == 1) {
            it = jsonCache.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
