#pragma once

namespace engine {

// Implemented by a pooled scene component that wants to know when it leaves or returns to its
// pool: the pre callback comes before the pool's own handling (parenting, activation), the post
// callback after it.
class IPoolCallbackHandler {
public:
    virtual ~IPoolCallbackHandler() = default;

    virtual void PrePopFromPoolCallback() = 0;
    virtual void PostPopFromPoolCallback() = 0;
    virtual void PrePushToPoolCallback() = 0;
    virtual void PostPushToPoolCallback() = 0;
};

}  // namespace engine
