#pragma once
#include <cstdint>

#include "platform/core/engine_system.h"

namespace cw {
class ActionMap;
class DisplaySettings;
class KeyValueStore;
}  // namespace cw

namespace cw::game {

// The driving actions' bindings in the profile ("KeyBinding<Action>[Alt|Pad]", see KeyBindingKey).
// Loading starts from the defaults; a stored control that cannot work there (not a key name, a pad
// name in a key slot, a reserved key) is logged and the default stays.
void LoadKeyBindings(const KeyValueStore& store, ActionMap& actions);
// Writes every slot ("" for an unbound one).
void SaveKeyBindings(KeyValueStore& store, const ActionMap& actions);

// The desktop shell's choices kept in the profile: the bindings, "FullScreen", "VSync", and
// "KeyHelpSeen" (the key help shows by itself until a window has shown it once: the first run). At creation it puts
// them into the input system's action map and the display settings; after each frame's callbacks it stores what changed
// there (the settings screens, F11, F2, a script's `call`), so every path is kept. Published as "Display.fullScreen",
// "Display.vSync", "Display.keyHelp" and, for every action, "KeyBindings.<Action>", "KeyBindings.<Action>Alt",
// "KeyBindings.<Action>Pad" (the bound control), and the key-binding screen's "KeyBindingsMenu.*".
class ShellSettingsSystem : public EngineSystem {
 public:
  explicit ShellSettingsSystem(Engine& engine);
  void OnAfterLateUpdate(Engine& engine) override;

 private:
  void Store(Engine& engine);
  uint64_t bindings_ = 0, display_ = 0;
  bool keyHelpSeen_ = true;
};

}  // namespace cw::game
