#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"

union SDL_Event;

namespace cw {

class InputSystem;

// The window's size as the mapper needs it: SDL reports points from the top-left, the input
// system wants pixels from the bottom-left.
struct ScreenMetrics {
  float pointWidth = 1280, pointHeight = 720;
  float pixelsPerPoint = 1;
};

// Turns SDL's mouse, touch, wheel and keyboard events into the input system's state: the left
// mouse button acts as a touch (the pointer id InputSystem::kMousePointerId), fingers get small
// ids from 0, key names are SDL's in lower case ("left shift", "f9"). A key held by the keyboard
// and by a game controller button at once stays down until both let go.
class SdlInputMapper {
 public:
  enum class Source : uint8_t { Keyboard = 1, Controller = 2 };

  explicit SdlInputMapper(InputSystem& input) : input_(&input) {}

  void SetMetrics(const ScreenMetrics& metrics);
  // Returns true when the event was input (so the caller need not look at it again).
  bool Handle(const SDL_Event& event);
  // Virtual keys from a controller or the window's own shortcuts.
  void SetKey(const std::string& name, Source source, bool down);
  // Everything held is let go (focus lost: keys would otherwise stick).
  void ReleaseAll();

  Vec2 ToPixels(float pointX, float pointY) const;

 private:
  struct HeldKey {
    std::string name;
    uint8_t sources = 0;
  };
  struct Finger {
    int64_t sdlId;
    int id;
  };
  int FingerId(int64_t sdlId, bool create);
  void DropFinger(int64_t sdlId);

  InputSystem* input_;
  ScreenMetrics metrics_;
  std::vector<HeldKey> held_;
  std::vector<Finger> fingers_;
  bool mouseTouching_ = false;
};

}  // namespace cw
