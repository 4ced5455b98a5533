#pragma once
// The coroutine support library under one name: C++20's <coroutine> where the standard
// library has it, the Coroutines TS's <experimental/coroutine> where it has only that (the
// libc++ of older Emscripten releases). Routines name sb::coro::handle, never std:: directly.
#if __has_include(<coroutine>)
#include <coroutine>
namespace sb::coro {
template <class Promise = void>
using handle = std::coroutine_handle<Promise>;
using std::suspend_always;
using std::suspend_never;
}  // namespace sb::coro
#else
#include <experimental/coroutine>
namespace sb::coro {
template <class Promise = void>
using handle = std::experimental::coroutine_handle<Promise>;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace sb::coro
#endif
