#pragma once
#include <memory>
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/core/object.h"
#include "platform/input/touch.h"
#include "platform/ui/ui_draw_item.h"
#include "platform/ui/ui_raycaster.h"
#include "platform/ui/widget_driver.h"

namespace cw {

class Canvas;
class GameObject;
class InputSystem;
class UiTween;

// The UI's part of the frame. OnInput: lays out the canvases for the screen size and turns this
// frame's pointer changes (from the InputSystem, in order) into press, drag and click events.
// After LateUpdate: advances the UI tweens. The backend draws CollectDrawItems().
class UiSystem : public EngineSystem {
 public:
  // `input` may be null: the system then looks for the engine's InputSystem.
  explicit UiSystem(InputSystem* input = nullptr);
  ~UiSystem() override;

  // Screen pixels a touch must move from where it went down before it drags.
  float dragThresholdPixels = 10;
  // While true (a modal the window draws over the UI, such as a bonus break) new presses reach
  // nothing; touches already down still end.
  bool blockPresses = false;

  // One pointer change, handled at once; the window and the scripted touches both come here.
  void HandlePointer(const PointerInput& input);
  UiHit Raycast(Vec2 screen);
  bool IsPointerOverUi(Vec2 screen) { return Raycast(screen).object != nullptr; }
  // The position of the touch that raised the latest event (or last moved), in screen pixels and
  // on the canvas in world units.
  Vec2 lastTouchPosition() const { return lastTouchPosition_; }
  Vec3 lastTouchWorldPosition() const { return lastTouchWorldPosition_; }
  int lastTouchId() const { return lastTouchId_; }

  // Root canvases, bottom first.
  const std::vector<Canvas*>& canvases();
  // The root canvas `object` is drawn on, or null.
  Canvas* CanvasOf(const GameObject& object);
  void Layout();
  void CollectDrawItems(std::vector<UiDrawItem>& out);
  // Clicks, presses and drags widgets the way a touch would (scripts and tests).
  WidgetDriver& widgets() { return *widgets_; }

  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);
  void Register(UiTween& tween);
  void Unregister(UiTween& tween);
  void UpdateTweens(float deltaTime, float unscaledDeltaTime);

  void OnInput(Engine& engine) override;
  void OnAfterLateUpdate(Engine& engine) override;
  // The screen the canvases lay out for; set from the input system each frame, and by a window
  // that lays the UI out before its first frame.
  void SetScreenSize(Vec2 pixels) { screenSize_ = pixels; }

 private:
  struct Pointer {
    int id = 0;
    Ref<Canvas> canvas;
    Ref<GameObject> pressed, clickable, draggable;
    Vec2 pressPosition, lastPosition;
    Vec3 lastWorld;
    bool dragging = false;
    bool mayClick = true;
  };
  void Down(const PointerInput& input);
  void Move(Pointer& pointer, const PointerInput& input);
  void Up(Pointer& pointer, const PointerInput& input, bool canceled);
  void Publish(const Pointer& pointer, Vec2 position, Vec3 world);
  Canvas* MainCanvas();

  InputSystem* input_;
  Vec2 screenSize_{1920, 1080};
  std::vector<Ref<Canvas>> registeredCanvases_;
  std::vector<Canvas*> sortedCanvases_;
  std::vector<Ref<UiTween>> tweens_;
  std::vector<Ref<UiTween>> tweenWalk_;
  std::vector<Pointer> pointers_;
  Vec2 lastTouchPosition_;
  Vec3 lastTouchWorldPosition_;
  int lastTouchId_ = 0;
  std::unique_ptr<WidgetDriver> widgets_;
};

}  // namespace cw
