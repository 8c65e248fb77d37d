// Coroutine: the C++20 coroutine names the engine's routines use, from <coroutine> where the
// standard library has it, else from <experimental/coroutine> (the browser build's library still
// keeps them there). Engine code says engine::coro::coroutine_handle and friends.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::coro
#endif
