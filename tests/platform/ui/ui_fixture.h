#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/input/input_system.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace cw::testing {

// Logs every pointer event it gets, with the touch position the UI published at that moment.
class PointerLog : public Behaviour<PointerLog>, public PointerHandler {
 public:
  static constexpr std::string_view kTypeName = "PointerLog";
  uint8_t events = kAllPointerEvents;
  std::vector<std::string> log;
  std::vector<Vec2> published;  // UiSystem::lastTouchPosition at each event
  std::vector<Vec2> positions;  // the event's own position

  uint8_t HandledPointerEvents() const override { return events; }
  void OnPress(const PointerEvent& e) override { Record(e.pressed ? "press" : "release", e); }
  void OnClick(const PointerEvent& e) override { Record("click", e); }
  void OnDragStart(const PointerEvent& e) override { Record("dragstart", e); }
  void OnDrag(const PointerEvent& e) override { Record("drag", e); }
  void OnDragEnd(const PointerEvent& e) override { Record("dragend", e); }

 private:
  void Record(const char* what, const PointerEvent& e) {
    log.push_back(what);
    positions.push_back(e.position);
    published.push_back(engine().GetSystem<UiSystem>()->lastTouchPosition());
  }
};

// An engine with input, UI and tween systems and a 1920x1080 screen, so one canvas unit is one
// pixel and screen = canvas + (960, 540).
class UiFixture : public EngineFixture {
 protected:
  InputSystem* input = nullptr;
  UiSystem* ui = nullptr;
  TweenSystem* tweens = nullptr;
  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;

  void SetUp() override {
    EngineFixture::SetUp();
    input = engine->AddSystem(std::make_unique<InputSystem>());
    ui = engine->AddSystem(std::make_unique<UiSystem>(input));
    tweens = engine->AddSystem(std::make_unique<TweenSystem>());
  }

  void LoadCanvas(const std::function<void(GameObject&)>& build) {
    LoadScene([&](Scene& s) {
      canvasObject = s.CreateObject("Canvas");
      canvas = canvasObject->AddComponent<Canvas>();
      build(*canvasObject);
    });
  }

  // A rect of `size` centred at `position` (canvas units) with a solid image.
  static GameObject* AddPanel(GameObject& parent, std::string name, Vec2 position, Vec2 size) {
    GameObject* g = parent.CreateChild(std::move(name));
    auto* rt = g->AddComponent<RectTransform>();
    rt->sizeDelta = size;
    g->transform().SetLocalPosition({position.x, position.y, 0});
    g->AddComponent<Image>();
    return g;
  }
  static Button* AddButton(GameObject& parent, std::string name, Vec2 position, Vec2 size = {200, 100}) {
    return AddPanel(parent, std::move(name), position, size)->AddComponent<Button>();
  }

  Vec2 ScreenOf(GameObject& widget) {
    return canvas->WorldToScreen(widget.GetComponent<RectTransform>()->WorldCenter());
  }
  static Vec2 Screen(Vec2 canvasPoint) { return canvasPoint + Vec2{960, 540}; }
  void Touch(int id, Vec2 screen, TouchPhase phase) { input->PushPointer(id, screen, phase); }
  void Frame() { engine->Frame(1.0f / 60.0f); }
};

}  // namespace cw::testing
