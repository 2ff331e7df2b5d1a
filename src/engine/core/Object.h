#pragma once

#include <memory>

namespace engine {

// Base of what lives in a scene and can be destroyed while others still point at it: nodes and
// components. A Ref taken from an object reads null once the object is gone.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    std::weak_ptr<const void> LifeToken() const { return lifeToken; }

private:
    std::shared_ptr<const char> lifeToken = std::make_shared<const char>('\0');
};

}  // namespace engine
