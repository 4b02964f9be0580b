#pragma once
#include <memory>

namespace cw {
class Resources;
class Texture;
}  // namespace cw

namespace cw::content {

// The touch controls' pictures, painted once and shared (white, tinted by their images).
std::shared_ptr<Texture> SteeringWheelSprite(Resources& resources);  // rim, three spokes, hub; 360 px
std::shared_ptr<Texture> PedalSprite(Resources& resources);          // a ribbed pedal plate
std::shared_ptr<Texture> LeverSprite(Resources& resources);          // a handbrake lever with its grip
std::shared_ptr<Texture> ArrowSprite(Resources& resources);          // a bold arrow pointing right
std::shared_ptr<Texture> PhoneSprite(Resources& resources);          // a phone on its side, for tilt

}  // namespace cw::content
