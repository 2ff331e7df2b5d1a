#pragma once

#include "engine/pool/IInstantiater.h"

namespace engine {

class Scene;

// Instantiates in a scene (Scene::Instantiate) and destroys at the end of the frame.
class DefaultInstantiater final : public IInstantiater {
public:
    explicit DefaultInstantiater(Scene& scene) : scene(scene) {}

    Node& Instantiate(const Template& objectTemplate, Node* parent) override;
    Node& Instantiate(const Template& objectTemplate, Vector3 position, Node* parent) override;
    Node& Instantiate(const Template& objectTemplate, Vector3 position, float rotation,
                      Node* parent) override;
    void Destroy(Node& node) override;

private:
    Scene& scene;
};

}  // namespace engine
