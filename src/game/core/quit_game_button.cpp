/*
 * Turns a click on the button into the engine's quit request.
 */
#include "game/core/quit_game_button.h"

#include "platform/core/engine.h"

namespace cw::game {

void QuitGameButton::OnClick() { engine().RequestQuit(); }

}  // namespace cw::game
