#pragma once
#include <string>

#include "platform/core/engine_system.h"
#include "platform/core/object.h"

namespace cw {
class GameObject;
}

namespace cw::content {

// The key help: the keys that work (the driving ones as bound now), on a panel of its own under the
// scene's canvases (a menu or dialog opened over the view covers it) while the display settings' key help is on (the
// first run, and F2 at any time). In the garage and the shops it sits bottom left, under the car card and left of the
// bottom buttons; elsewhere on the left below the HUD's top rows, clear of the pedals and arrows. It takes no touches.
// Rebuilt after a scene change and when the bindings change. Published as "KeyHelp.shown".
class KeyHelpSystem : public EngineSystem {
 public:
  static constexpr std::string_view kObjectName = "KeyHelp";

  explicit KeyHelpSystem(Engine& engine);
  void OnAfterLateUpdate(Engine& engine) override;
  bool shown() const;

 private:
  void Build(Engine& engine);
  Ref<GameObject> panel_;
  uint64_t bindings_ = ~uint64_t{0};
};

}  // namespace cw::content
