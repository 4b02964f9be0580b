#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

#include "platform/core/object.h"

namespace cw {

// Waits a routine can co_await.
struct NextFrame {};
struct Seconds {
  float seconds;  // game time: frozen while the time scale is 0
};
struct RealSeconds {
  float seconds;  // unscaled time: runs on while the game is paused
};
struct Until {
  std::function<bool()> done;
};

enum class WaitKind { None, Frame, GameTime, RealTime, Until };

// A routine: a coroutine owned by a component, started by Component::StartRoutine. It runs
// synchronously up to its first wait and is resumed by the engine once the wait is over.
// Write routines as member functions taking parameters by value (g++ 12 miscompiles some
// temporaries and lambda captures across co_await).
class Routine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    float remaining = 0;
    int64_t waitFrame = 0;
    std::function<bool()> until;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(Seconds s);
    std::suspend_always await_transform(RealSeconds s);
    std::suspend_always await_transform(Until u);
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  Handle Release() { return std::exchange(handle_, {}); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

struct RoutineHandle {
  uint64_t id = 0;
  bool IsNull() const { return id == 0; }
  bool operator==(const RoutineHandle&) const = default;
};

}  // namespace cw
