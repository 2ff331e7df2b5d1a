#pragma once

#include "engine/core/Vector3.h"

namespace engine {

class Node;
class Template;

// Makes scene objects from templates and destroys them. Without a position the instance keeps
// the template's local transform under the parent; with one it is placed at that world
// position and rotation (degrees). A null parent means the scene root.
class IInstantiater {
public:
    virtual ~IInstantiater() = default;

    virtual Node& Instantiate(const Template& objectTemplate, Node* parent) = 0;
    virtual Node& Instantiate(const Template& objectTemplate, Vector3 position, Node* parent) = 0;
    virtual Node& Instantiate(const Template& objectTemplate, Vector3 position, float rotation,
                              Node* parent) = 0;
    virtual void Destroy(Node& node) = 0;
};

}  // namespace engine
