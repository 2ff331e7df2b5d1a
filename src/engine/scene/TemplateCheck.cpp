/*
 * Walks templates depth first through their "template" references and "children", loading each one
 * it reaches so that a bad file or a cycle throws. CheckFolders starts a walk for each JSON path
 * it is given; CheckTemplate and CheckNode then call each other, sharing the chain of templates
 * being walked and the set of finished ones.
 */
#include "engine/scene/TemplateCheck.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"

namespace engine {

namespace {

// Walks a node's children and instances; `nesting` holds the templates being walked.
void CheckNode(Resources& resources, const nlohmann::json& node, std::vector<std::string>& nesting,
               std::set<std::string>& checked);

void CheckTemplate(Resources& resources, const std::string& path, std::vector<std::string>& nesting,
                   std::set<std::string>& checked) {
    if (std::find(nesting.begin(), nesting.end(), path) != nesting.end()) {
        // With A holding B and B holding A, the chain reads "A -> B -> A".
        std::string chain;
        for (auto at = std::find(nesting.begin(), nesting.end(), path); at != nesting.end(); ++at)
            chain += *at + " -> ";
        throw ResourceError(nesting.front(),
                            "Template " + nesting.front() + " contains itself: " + chain + path);
    }
    // A finished template is skipped, so one used in many places is walked once across all
    // folders.
    if (checked.contains(path)) return;
    const Template& loaded = resources.LoadTemplate(path);  // a broken file throws, naming it
    nesting.push_back(path);
    CheckNode(resources, loaded.RootNode(), nesting, checked);
    nesting.pop_back();
    checked.insert(path);
}

void CheckNode(Resources& resources, const nlohmann::json& node, std::vector<std::string>& nesting,
               std::set<std::string>& checked) {
    // A node of the wrong shape is passed over here; building an instance reports it.
    if (!node.is_object()) return;
    if (const auto instance = node.find("template");
        instance != node.end() && instance->is_string())
        CheckTemplate(resources, instance->get<std::string>(), nesting, checked);
    // An instance can add children of its own, so these are walked as well as its template.
    if (const auto children = node.find("children"); children != node.end() && children->is_array())
        for (const nlohmann::json& child : *children) CheckNode(resources, child, nesting, checked);
}

}  // namespace

void TemplateCheck::CheckFolders(Resources& resources, const std::vector<std::string>& folders) {
    std::set<std::string> checked;
    for (const std::string& folder : folders) {
        for (const std::string& path : resources.JsonPaths(folder)) {
            std::vector<std::string> nesting;
            CheckTemplate(resources, path, nesting, checked);
        }
    }
}

}  // namespace engine
