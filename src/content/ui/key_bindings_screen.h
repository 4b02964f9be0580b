#pragma once

namespace cw {
class GameObject;
}

namespace cw::content {

// The key-binding screen, hidden, on `canvas` (over whatever is there): a row per driving action
// with its key, second key and controller control as buttons that wait for the new control, a
// hint line, RESET TO DEFAULTS and a back button. Its controller is the KeyBindingsMenu on the
// returned object (KeyBindingsMenu::_instance opens it); Esc and a pad's B leave it (DialogKeys).
GameObject* BuildKeyBindingsScreen(GameObject& canvas);

}  // namespace cw::content
