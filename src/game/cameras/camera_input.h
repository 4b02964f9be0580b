#pragma once
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/input/input_system.h"

namespace cw::game {

// The engine's input, or null where none is installed (plain tests): cameras then see no input.
inline const InputSystem* InputOf(const Component& component) { return component.engine().GetSystem<InputSystem>(); }
inline float AxisOf(const InputSystem* input, std::string_view name) { return input ? input->GetAxis(name) : 0.0f; }
inline bool KeyOf(const InputSystem* input, std::string_view name) { return input && input->GetKey(name); }

}  // namespace cw::game
