/*
 * Takes SDL events one at a time and passes them to the input system as pixel positions, buttons,
 * pointer phases and named keys. It remembers which keys, fingers and left-button touch are down,
 * so that repeated or unmatched events change nothing and ReleaseAll can end whatever is still
 * held. Positions are converted with the latest metrics, so SetMetrics has to be called whenever
 * the window's size or pixel scale changes.
 */
#include "platform/backend/sdl_input_mapper.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "platform/input/input_system.h"

namespace cw {

namespace {
std::string KeyName(SDL_Keycode key) {
  std::string name = SDL_GetKeyName(key);
  // The cast matters: tolower is undefined for negative values, which bytes of non-ASCII key names
  // can be where char is signed.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

int MouseButtonIndex(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      // Other buttons have no index; they still update the mouse position.
      return -1;
  }
}
}  // namespace

void SdlInputMapper::SetMetrics(const ScreenMetrics& metrics) {
  metrics_ = metrics;
  input_->SetScreenSize({metrics.pointWidth * metrics.pixelsPerPoint, metrics.pointHeight * metrics.pixelsPerPoint});
}

Vec2 SdlInputMapper::ToPixels(float pointX, float pointY) const {
  // Scales and flips y: with a height of 720 points and 2 pixels per point, (10, 20) becomes (20,
  // 1400).
  return {pointX * metrics_.pixelsPerPoint, (metrics_.pointHeight - pointY) * metrics_.pixelsPerPoint};
}

bool SdlInputMapper::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;  // fingers arrive as finger events
      Vec2 p = ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      input_->SetMousePosition(p);
      // Motion counts as a touch only while the left button is down; plain hovering just moves the
      // mouse position.
      if (mouseTouching_) input_->PushPointer(InputSystem::kMousePointerId, p, TouchPhase::Moved);
      return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return true;
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      Vec2 p = ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      input_->SetMousePosition(p);
      int button = MouseButtonIndex(e.button.button);
      if (button >= 0) input_->SetMouseButton(button, down);
      // Comparing with the remembered state keeps Began and Ended paired. A release that arrives
      // after ReleaseAll has cancelled the touch sends no second end.
      if (button == 0 && down != mouseTouching_) {
        mouseTouching_ = down;
        input_->PushPointer(InputSystem::kMousePointerId, p, down ? TouchPhase::Began : TouchPhase::Ended);
      }
      return true;
    }
    case SDL_MOUSEWHEEL: {
      float steps = e.wheel.preciseY;
      // SDL reports flipped wheels with the opposite sign, so this brings both kinds to one
      // direction.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
      input_->AddScroll(steps);
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are normalised to the window.
      Vec2 p = ToPixels(e.tfinger.x * metrics_.pointWidth, e.tfinger.y * metrics_.pointHeight);
      TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                         : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                  : TouchPhase::Moved;
      // Only a finger going down may create an id. Motion or lifting of an unknown finger, such as
      // one cancelled by ReleaseAll, yields -1 and is swallowed.
      int id = FingerId(e.tfinger.fingerId, phase == TouchPhase::Began);
      if (id < 0) return true;
      input_->PushPointer(id, p, phase);
      // Dropped after the Ended phase is sent, which frees the id for the next finger.
      if (phase == TouchPhase::Ended) DropFinger(e.tfinger.fingerId);
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (e.key.repeat) return true;
      SetKey(KeyName(e.key.keysym.sym), Source::Keyboard, e.type == SDL_KEYDOWN);
      return true;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        ReleaseAll();
        input_->windowFocused = false;
      } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        input_->windowFocused = true;
      }
      // Focus changes are handled here but still reported as not consumed, so the caller sees all
      // window events.
      return false;
    default:
      return false;
  }
}

// Each source owns one bit, and the input system hears only of changes between none and some.
// Keyboard (1) and controller (2) together make 3; letting go of the keyboard leaves 2 and reports
// nothing, and letting go of the controller reaches 0 and reports the key up.
void SdlInputMapper::SetKey(const std::string& name, Source source, bool down) {
  if (name.empty()) return;
  auto bit = static_cast<uint8_t>(source);
  auto it = std::find_if(held_.begin(), held_.end(), [&](const HeldKey& k) { return k.name == name; });
  if (it == held_.end()) {
    // A release of a key not known as held is ignored, for instance one let go after ReleaseAll.
    if (!down) return;
    held_.push_back({name, 0});
    // push_back may move the elements, so the iterator is taken anew.
    it = held_.end() - 1;
  }
  bool wasDown = it->sources != 0;
  it->sources = down ? (it->sources | bit) : (it->sources & ~bit);
  bool isDown = it->sources != 0;
  if (wasDown != isDown) input_->SetKey(name, isDown);
}

void SdlInputMapper::ReleaseAll() {
  for (auto& k : held_)
    if (k.sources) input_->SetKey(k.name, false);
  held_.clear();
  for (int b = 0; b < InputSystem::kMouseButtons; ++b) input_->SetMouseButton(b, false);
  if (mouseTouching_) input_->PushPointer(InputSystem::kMousePointerId, input_->mousePosition(), TouchPhase::Canceled);
  mouseTouching_ = false;
  for (auto& f : fingers_) {
    // The cancel needs the touch's last position, so a finger the input system no longer knows is
    // skipped.
    if (const Touch* t = input_->FindTouch(f.id)) input_->PushPointer(f.id, t->position, TouchPhase::Canceled);
  }
  fingers_.clear();
}

// Hands out the smallest id not in use: with fingers 0, 1 and 2 down, lifting 1 makes the next
// finger 1 again.
int SdlInputMapper::FingerId(int64_t sdlId, bool create) {
  for (auto& f : fingers_)
    if (f.sdlId == sdlId) return f.id;
  if (!create) return -1;
  int id = 0;
  while (std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; })) ++id;
  fingers_.push_back({sdlId, id});
  return id;
}

void SdlInputMapper::DropFinger(int64_t sdlId) {
  std::erase_if(fingers_, [sdlId](const Finger& f) { return f.sdlId == sdlId; });
}

}  // namespace cw
