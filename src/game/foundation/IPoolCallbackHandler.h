#pragma once

namespace game {

// Implemented by a pooled object that wants to know when it leaves or returns to its pool.
// The pool calls the pre callback before its own handling and the post callback after it.
class IPoolCallbackHandler {
public:
    virtual ~IPoolCallbackHandler() = default;

    virtual void PrePopFromPoolCallback() = 0;
    virtual void PostPopFromPoolCallback() = 0;
    virtual void PrePushToPoolCallback() = 0;
    virtual void PostPushToPoolCallback() = 0;

protected:
    IPoolCallbackHandler() = default;
    IPoolCallbackHandler(const IPoolCallbackHandler&) = default;
    IPoolCallbackHandler& operator=(const IPoolCallbackHandler&) = default;
};

}  // namespace game
