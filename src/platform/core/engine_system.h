#pragma once

namespace cw {

class Engine;
class Scene;

// A piece of the engine that takes part in the frame (physics, UI, tweens, audio, drawing).
// Each hook is called at its place in the frame order documented in docs/architecture.md.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void OnInput(Engine&) {}                      // before anything else: device and UI events
  virtual void OnPhysicsStep(Engine&, float /*dt*/) {}  // after the step callbacks
  virtual void OnAfterPhysicsStep(Engine&) {}           // dispatch of trigger/collision events
  virtual void OnAfterLateUpdate(Engine&) {}            // tweens
  virtual void OnRender(Engine&) {}
  virtual void OnEndOfFrame(Engine&) {}
  virtual void OnSceneUnloading(Engine&, Scene&) {}
  virtual void OnSceneLoaded(Engine&, Scene&) {}
};

}  // namespace cw
