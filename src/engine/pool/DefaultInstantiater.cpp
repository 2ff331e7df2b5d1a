/*
 * Passes pool requests on to the scene: each overload hands its arguments to Scene::Instantiate,
 * which takes the parent before the position, and supplies what the caller left out.
 */
#include "engine/pool/DefaultInstantiater.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

Node& DefaultInstantiater::Instantiate(const Template& objectTemplate, Node* parent) {
    return scene.Instantiate(objectTemplate, parent);
}

Node& DefaultInstantiater::Instantiate(const Template& objectTemplate, Vector3 position,
                                       Node* parent) {
    // The rotation is given as 0, so a position alone means an unrotated instance.
    return scene.Instantiate(objectTemplate, parent, position, 0);
}

Node& DefaultInstantiater::Instantiate(const Template& objectTemplate, Vector3 position,
                                       float rotation, Node* parent) {
    return scene.Instantiate(objectTemplate, parent, position, rotation);
}

void DefaultInstantiater::Destroy(Node& node) { node.Destroy(); }

}  // namespace engine
