/*
 * Records each co_await of a routine as data on its promise: the kind of wait and its parameter.
 * The scheduler reads these to decide when to resume.
 */
#include "platform/routine/routine.h"

#include <exception>

#include "platform/core/log.h"

namespace cw {

// After this returns the coroutine reaches its final suspend, so the scheduler sees it as done and
// destroys it.
void Routine::promise_type::unhandled_exception() {
  // Routines must not throw; an escaped exception is a programming error.
  LogError("a routine threw an exception; it is stopped");
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  wait = WaitKind::Frame;
  return {};
}
std::suspend_always Routine::promise_type::await_transform(Seconds s) {
  wait = WaitKind::GameTime;
  remaining = s.seconds;
  return {};
}
std::suspend_always Routine::promise_type::await_transform(RealSeconds s) {
  wait = WaitKind::RealTime;
  remaining = s.seconds;
  return {};
}
std::suspend_always Routine::promise_type::await_transform(Until u) {
  wait = WaitKind::Until;
  until = std::move(u.done);
  return {};
}

}  // namespace cw
