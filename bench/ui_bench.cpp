// UI: a frame of a 500-widget canvas with 100 running tweens and a finger on it, and its parts.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/input/input_system.h"
#include "platform/tween/tween_system.h"
#include "platform/tween/tweens.h"
#include "platform/ui/alpha_group.h"
#include "platform/ui/alpha_tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/position_tween.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace cw {
namespace {

GameObject* Widget(GameObject& parent, Vec2 at, Vec2 size) {
  GameObject* g = parent.CreateChild("w");
  g->AddComponent<RectTransform>()->sizeDelta = size;
  g->transform().SetLocalPosition({at.x, at.y, 0});
  return g;
}

// 50 panels of a background, a button with a label and 6 icons: 500 widgets. Every panel fades
// and every other one slides, on loops; 20 buttons also pulse through the tweening library.
struct UiScene {
  Engine engine;
  InputSystem* input;
  UiSystem* ui;

  UiScene() {
    input = engine.AddSystem(std::make_unique<InputSystem>());
    ui = engine.AddSystem(std::make_unique<UiSystem>(input));
    engine.AddSystem(std::make_unique<TweenSystem>());
    engine.scenes().Register("Bench", [](Scene& s) {
      GameObject* root = s.CreateObject("Canvas");
      root->AddComponent<Canvas>();
      int uiTweens = 0;
      for (int p = 0; p < 50; ++p) {
        Vec2 at{-850.0f + (p % 10) * 190, -400.0f + static_cast<float>(p / 10) * 200};
        GameObject* panel = Widget(*root, at, {180, 180});
        panel->AddComponent<Image>();
        panel->AddComponent<AlphaGroup>();
        auto* fade = panel->AddComponent<AlphaTween>();
        fade->from = 0.5f;
        fade->style = LoopType::PingPong;
        ++uiTweens;
        if (p % 2 == 0 && uiTweens < 80) {
          auto* slide = panel->AddComponent<PositionTween>();
          slide->from = {at.x, at.y, 0};
          slide->to = {at.x, at.y + 10, 0};
          slide->style = LoopType::PingPong;
          ++uiTweens;
        }
        GameObject* button = Widget(*panel, {0, -50}, {160, 60});
        button->AddComponent<Image>();
        button->AddComponent<Button>();
        Widget(*button, {}, {160, 60})->AddComponent<Label>()->text = "1,234";
        for (int i = 0; i < 6; ++i) Widget(*panel, {-60.0f + i * 24, 40}, {20, 20})->AddComponent<Image>();
      }
    });
    engine.LoadSceneNow("Bench");
    int pulses = 0;
    for (auto& panel : engine.activeScene()->roots().front()->children()) {
      if (pulses++ >= 20) break;
      Tweens::Scale(*panel->children().front(), {1.1f, 1.1f, 1}, 0.5f).SetLoops(-1, LoopType::PingPong);
    }
    engine.Frame(1.0f / 60.0f);
  }
};

// The whole frame: a finger goes down, drags and lifts over the widgets while everything animates.
void BM_UiFrame500Widgets100Tweens(benchmark::State& state) {
  UiScene scene;
  int frame = 0;
  for (auto _ : state) {
    Vec2 at{200.0f + static_cast<float>(frame % 60) * 20, 300};
    TouchPhase phase = frame % 60 == 0 ? TouchPhase::Began : frame % 60 == 59 ? TouchPhase::Ended : TouchPhase::Moved;
    scene.input->PushPointer(1, at, phase);
    scene.engine.Frame(1.0f / 60.0f);
    ++frame;
  }
}
BENCHMARK(BM_UiFrame500Widgets100Tweens)->Unit(benchmark::kMicrosecond);

// The same frame with no finger: layout and tweens only.
void BM_UiIdleFrame500Widgets100Tweens(benchmark::State& state) {
  UiScene scene;
  for (auto _ : state) scene.engine.Frame(1.0f / 60.0f);
}
BENCHMARK(BM_UiIdleFrame500Widgets100Tweens)->Unit(benchmark::kMicrosecond);

void BM_UiRaycast500Widgets(benchmark::State& state) {
  UiScene scene;
  float x = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(scene.ui->Raycast({x, 540}));
    x = x > 1900 ? 0 : x + 37;
  }
}
BENCHMARK(BM_UiRaycast500Widgets)->Unit(benchmark::kMicrosecond);

void BM_UiDrawList500Widgets(benchmark::State& state) {
  UiScene scene;
  std::vector<UiDrawItem> items;
  for (auto _ : state) {
    scene.ui->CollectDrawItems(items);
    benchmark::DoNotOptimize(items.data());
  }
}
BENCHMARK(BM_UiDrawList500Widgets)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cw
