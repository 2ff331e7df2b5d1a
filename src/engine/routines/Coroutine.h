#pragma once

// The coroutine library under one name, engine::coro: C++20's <coroutine>, or the experimental
// header of standard libraries that have only that one (the libc++ of the web build).
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace engine::coro
#endif
