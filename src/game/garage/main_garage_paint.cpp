// The paint screen. Its operations are implemented and bound here as the screen is
// built; its fields are in the header of the same name.
#include "game/garage/main_garage_manager.h"

namespace cw::game {

void BindPaintOperations(OperationBinder<MainGarageManager>& /*b*/) {}

}  // namespace cw::game
