/*
 * Keeps routines and named delayed calls in two vectors and advances them once per Tick, routines
 * first. Start runs a new routine at once up to its first wait; later resumptions come from Tick,
 * and both go through Resume. Running code may start or stop others, so a stopped routine stays in
 * place with an empty handle and a cancelled call with a flag, until a sweep removes them. A
 * routine that stops itself only loses its owner id, and is destroyed once it has suspended.
 */
#include "platform/routine/routine_scheduler.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/operations.h"

namespace cw {

namespace {
Component* Owner(ObjectId id) { return static_cast<Component*>(ObjectRegistry::Resolve(id)); }
bool OwnerActive(Component* c) { return c && c->gameObject().activeInHierarchy(); }
}  // namespace

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear() {
  for (auto& r : routines_)
    if (r.handle) r.handle.destroy();
  routines_.clear();
  calls_.clear();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  // Release passes the coroutine frame to the scheduler, which must destroy it from here on. An
  // empty routine yields a null handle.
  Routine::Handle h = routine.Release();
  if (!h) return {};
  uint64_t id = nextId_++;
  routines_.push_back({id, owner.Id(), h});
  // Runs synchronously up to its first wait.
  uint64_t outer = running_;
  // The outer id is saved because a routine can start another from its own body, and must count as
  // the running one again afterwards.
  running_ = id;
  bool finished = Resume(routines_.back());
  running_ = outer;
  auto it = std::find_if(routines_.begin(), routines_.end(), [id](auto& r) { return r.id == id; });
  // A null owner here means the routine stopped itself before its first wait.
  if (it != routines_.end() && (finished || it->owner.IsNull())) {
    if (it->handle) it->handle.destroy();
    it->handle = {};
    // Erasing during a tick would shift the entries Tick is walking by index, so the sweep is then
    // left to Tick.
    if (!ticking_ && running_ == 0) std::erase_if(routines_, [](auto& r) { return !r.handle; });
  }
  return {id};
}

bool RoutineScheduler::Resume(Running& running) {
  Routine::Handle h = running.handle;
  uint64_t id = running.id;
  h.resume();
  if (h.done()) return true;
  // `running` may have moved while the routine ran (it can start others); look it up again.
  auto it = std::find_if(routines_.begin(), routines_.end(), [id](auto& r) { return r.id == id; });
  if (it == routines_.end() || !it->handle) return true;
  // Stamping the frame keeps Tick from counting the current one. With frames of 0.02 s, a wait of
  // 0.05 s begun in frame 10 goes to 0.03, 0.01 and -0.01, and resumes in frame 13.
  h.promise().waitFrame = time_->frameCount;
  return false;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (auto& r : routines_)
    if (r.id == handle.id && r.handle) {
      // A routine that stops itself is still on the stack: it is destroyed after it suspends.
      if (!r.handle.done() && running_ == r.id) {
        r.owner = ObjectId{};
        return;
      }
      r.handle.destroy();
      r.handle = {};
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  for (auto& r : routines_)
    if (r.id == handle.id) return r.handle && !r.handle.done();
  return false;
}

void RoutineScheduler::StopOwnedBy(ObjectId owner, bool includeNamedCalls) {
  for (auto& r : routines_)
    if (r.owner == owner && r.handle) {
      if (running_ == r.id) {
        r.owner = ObjectId{};
        continue;
      }
      r.handle.destroy();
      r.handle = {};
    }
  if (!includeNamedCalls) return;
  for (auto& c : calls_)
    if (c.owner == owner) c.cancelled = true;
}

void RoutineScheduler::Invoke(Component& owner, std::string_view operation, float delay, float repeat) {
  calls_.push_back({owner.Id(), std::string(operation), delay, repeat});
}

void RoutineScheduler::CancelInvoke(ObjectId owner, std::string_view operation) {
  for (auto& c : calls_)
    if (c.owner == owner && (operation.empty() || c.operation == operation)) c.cancelled = true;
}

bool RoutineScheduler::IsInvoking(ObjectId owner, std::string_view operation) const {
  for (auto& c : calls_)
    if (!c.cancelled && c.owner == owner && (operation.empty() || c.operation == operation)) return true;
  return false;
}

void RoutineScheduler::Tick() {
  ticking_ = true;
  // Routines started during this pass land beyond the count and are first looked at in the next
  // tick.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    Running& r = routines_[i];
    if (!r.handle) continue;
    Component* owner = Owner(r.owner);
    // An inactive or missing owner ends the routine for good, unlike the named calls below, which
    // wait for an inactive owner to return.
    if (!OwnerActive(owner)) {
      r.handle.destroy();
      r.handle = {};
      continue;
    }
    auto& p = r.handle.promise();
    if (p.waitFrame >= time_->frameCount) continue;  // waits start counting on the next frame
    bool ready = false;
    switch (p.wait) {
      case WaitKind::None:
      case WaitKind::Frame:
        ready = true;
        break;
      case WaitKind::GameTime:
        p.remaining -= time_->deltaTime;
        ready = p.remaining <= 0;
        break;
      case WaitKind::RealTime:
        p.remaining -= time_->unscaledDeltaTime;
        ready = p.remaining <= 0;
        break;
      case WaitKind::Until:
        // An empty condition counts as met, so the routine resumes instead of waiting forever.
        ready = !p.until || p.until();
        break;
    }
    if (!ready) continue;
    running_ = r.id;
    bool finished = Resume(routines_[i]);
    running_ = 0;
    Running& after = routines_[i];  // re-read: the vector may have grown
    if (finished || after.owner.IsNull()) {
      if (after.handle) after.handle.destroy();
      after.handle = {};
    }
  }
  std::erase_if(routines_, [](auto& r) { return !r.handle; });

  const size_t callCount = calls_.size();
  for (size_t i = 0; i < callCount; ++i) {
    if (calls_[i].cancelled) continue;
    Component* owner = Owner(calls_[i].owner);
    if (!owner) {
      calls_[i].cancelled = true;
      continue;
    }
    if (!OwnerActive(owner)) continue;  // paused while the object is hidden
    calls_[i].remaining -= time_->deltaTime;
    if (calls_[i].remaining > 0) continue;
    if (calls_[i].repeat > 0) {
      // Adding the period keeps the overshoot, so the rate does not drift: -0.01 with a repeat of
      // 0.5 becomes 0.49. After a long frame the missed calls are dropped: -0.7 becomes -0.2,
      // still due, so the wait restarts at 0.5.
      calls_[i].remaining += calls_[i].repeat;
      if (calls_[i].remaining <= 0) calls_[i].remaining = calls_[i].repeat;
    } else {
      // Marked before the call, so inside the operation IsInvoking no longer counts this entry,
      // and a new Invoke adds a separate one.
      calls_[i].cancelled = true;
    }
    std::string op = calls_[i].operation;  // the call may schedule more and move the vector
    Operations::Call(*owner, op);
  }
  std::erase_if(calls_, [](auto& c) { return c.cancelled; });
  ticking_ = false;
}

}  // namespace cw
