/*
 * Formats vectors with two decimals: {1, 2.5, 0} becomes "(1.00, 2.50, 0.00)".
 */
#include "game/props/prop_state.h"

#include <fmt/format.h>

namespace cw::game {

std::string VectorText(Vec3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }
std::string VectorText(Vec2 v) { return fmt::format("({:.2f}, {:.2f})", v.x, v.y); }

}  // namespace cw::game
