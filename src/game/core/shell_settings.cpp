/*
 * Carries the key bindings and display choices between the profile and the live input and display
 * systems. The constructor loads them and only then notes each side's generation number, so the
 * loading itself does not count as a change. After each frame's late update, Store compares the
 * numbers and writes back the side whose number has moved. A service that is absent is skipped.
 */
#include "game/core/shell_settings.h"

#include "game/core/key_bindings_menu.h"
#include "game/core/profile_keys.h"
#include "game/core/profile_store.h"
#include "game/core/stored_keys.h"
#include "platform/core/engine.h"
#include "platform/core/inspector.h"
#include "platform/core/log.h"
#include "platform/input/input_system.h"
#include "platform/services/display_settings.h"
#include "platform/store/key_value_store.h"

namespace cw::game {

void LoadKeyBindings(const KeyValueStore& store, ActionMap& actions) {
  // Resetting first means a binding from before the load cannot survive in a slot whose stored key
  // is absent or refused.
  actions.ResetToDefaults();
  for (const ActionDefinition& action : actions.definitions())
    for (int s = 0; s < kBindingSlots; ++s) {
      const std::string key = KeyBindingKey(action.id, s);
      // An absent key leaves the default, while a stored "" is a value and goes on to the checks
      // below.
      if (!store.HasKey(key)) continue;
      const std::string control = store.GetString(key);
      const auto slot = static_cast<BindingSlot>(s);
      // The slot already holds this control, so there is nothing to bind or to warn about.
      if (control == (*actions.Controls(action.id))[slot]) continue;
      if (!IsBindable(slot, control) || !actions.Bind(action.id, slot, control))
        LogWarning("the stored binding {} = \"{}\" is not a control for that slot; using the default \"{}\"", key,
                   LogValue(control, 40), action.defaults[slot]);
    }
}

void SaveKeyBindings(KeyValueStore& store, const ActionMap& actions) {
  // Slots still at their default are written too, so after one save the next load finds a key for
  // every slot of these actions.
  for (const ActionDefinition& action : actions.definitions())
    for (int s = 0; s < kBindingSlots; ++s) {
      const std::string& control = (*actions.Controls(action.id))[static_cast<BindingSlot>(s)];
      store.SetString(KeyBindingKey(action.id, s), control);
    }
}

ShellSettingsSystem::ShellSettingsSystem(Engine& engine) {
  KeyValueStore* store = engine.services().store;
  InputSystem* input = engine.GetSystem<InputSystem>();
  DisplaySettings* display = engine.services().display;
  if (store) {
    ProfileStore profile(*store);
    if (input) LoadKeyBindings(*store, input->actions());
    if (display) {
      display->SetFullScreen(profile.Get(keys::FullScreen) != 0);
      display->SetVSync(profile.Get(keys::VSync) != 0);
      display->SetKeyHelp(profile.Get(keys::KeyHelpSeen) == 0);
    }
    keyHelpSeen_ = profile.Get(keys::KeyHelpSeen) != 0;
  }
  if (input) {
    bindings_ = input->actions().generation();
    // The key's first 10 characters, "KeyBinding", are cut off and replaced by the published
    // prefix: "KeyBinding<Action>Alt" becomes "KeyBindings.<Action>Alt".
    for (const ActionDefinition& action : input->actions().definitions())
      for (int s = 0; s < kBindingSlots; ++s)
        engine.inspector().Publish("KeyBindings." + KeyBindingKey(action.id, s).substr(10), [input, id = action.id, s] {
          // Looks the control up at each inspection, so a rebinding shows without publishing
          // again.
          return InspectValue((*input->actions().Controls(id))[static_cast<BindingSlot>(s)]);
        });
  }
  if (display) display_ = display->generation();
  InstanceFields<KeyBindingsMenu> menu(engine.inspector(), "KeyBindingsMenu", KeyBindingsMenu::_instance);
  menu("waitingAction", [](KeyBindingsMenu& k) { return k.waitingAction(); });
  menu("waitingSlot", [](KeyBindingsMenu& k) { return k.waitingSlot(); });
  menu("hint", [](KeyBindingsMenu& k) { return k.hint(); });
  if (display) {
    engine.inspector().Publish("Display.fullScreen", [display] { return InspectValue(display->fullScreen()); });
    engine.inspector().Publish("Display.vSync", [display] { return InspectValue(display->vSync()); });
    engine.inspector().Publish("Display.keyHelp", [display] { return InspectValue(display->keyHelp()); });
  }
}

void ShellSettingsSystem::OnAfterLateUpdate(Engine& engine) { Store(engine); }

void ShellSettingsSystem::Store(Engine& engine) {
  KeyValueStore* store = engine.services().store;
  if (!store) return;
  if (InputSystem* input = engine.GetSystem<InputSystem>(); input && input->actions().generation() != bindings_) {
    // Noted along with the save, so one change is not written again on the next frame.
    bindings_ = input->actions().generation();
    SaveKeyBindings(*store, input->actions());
  }
  if (DisplaySettings* display = engine.services().display; display && display->generation() != display_) {
    display_ = display->generation();
    ProfileStore profile(*store);
    // Both choices are written whichever of them changed, since the generation number does not
    // tell them apart.
    profile.Set(keys::FullScreen, display->fullScreen() ? 1 : 0);
    profile.Set(keys::VSync, display->vSync() ? 1 : 0);
    // Seen once a window has shown it (a headless demo on a new profile leaves it for the window).
    if (!keyHelpSeen_ && display->keyHelp() && display->onScreen()) {
      profile.Set(keys::KeyHelpSeen, 1);
      // Mirrors the stored flag, so later display changes skip this write.
      keyHelpSeen_ = true;
    }
  }
}

}  // namespace cw::game
