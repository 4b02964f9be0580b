#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/time.h"
#include "platform/routine/routine.h"

namespace cw {

class Component;

// Runs routines and named delayed/repeating calls once per frame, after the frame callbacks.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(&time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  bool IsRunning(RoutineHandle handle) const;
  // Ends every routine and named call of the owner (destroyed, or its object deactivated).
  void StopOwnedBy(ObjectId owner, bool includeNamedCalls = true);

  void Invoke(Component& owner, std::string_view operation, float delay, float repeat);
  void CancelInvoke(ObjectId owner, std::string_view operation);  // empty name: all of the owner
  bool IsInvoking(ObjectId owner, std::string_view operation) const;

  void Tick();
  size_t RunningCount() const { return routines_.size(); }
  void Clear();

 private:
  struct Running {
    uint64_t id;
    ObjectId owner;
    Routine::Handle handle;
  };
  struct Call {
    ObjectId owner;
    std::string operation;
    float remaining;
    float repeat;  // <= 0: once
    bool cancelled = false;
  };
  bool Resume(Running& r);

  const Time* time_;
  uint64_t nextId_ = 1;
  std::vector<Running> routines_;
  std::vector<Call> calls_;
  bool ticking_ = false;
  uint64_t running_ = 0;  // id of the routine executing right now
};

}  // namespace cw
