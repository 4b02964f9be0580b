#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/content.h"
#include "game/car/car_assembly.h"
#include "game/car/stock_car_properties.h"
#include "game/controls/accelerometer_input_setter.h"
#include "game/core/profile_keys.h"
#include "game/core/the_manager.h"
#include "game/garage/main_garage_manager.h"
#include "platform/audio/audio_mixer.h"
#include "platform/core/engine.h"
#include "platform/core/settings.h"
#include "platform/input/input_system.h"
#include "platform/physics/physics_system.h"
#include "platform/render/render_system.h"
#include "platform/services/local_services.h"
#include "platform/store/memory_store.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widget_driver.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::testing {

// A profile that remembers which keys were written, and can report a failing disk.
class RecordingStore : public MemoryStore {
 public:
  std::vector<std::string> writes;

  void SetInt(std::string_view key, int32_t value) override {
    writes.emplace_back(key);
    MemoryStore::SetInt(key, value);
  }
  void SetFloat(std::string_view key, float value) override {
    writes.emplace_back(key);
    MemoryStore::SetFloat(key, value);
  }
  void SetString(std::string_view key, std::string_view value) override {
    writes.emplace_back(key);
    MemoryStore::SetString(key, value);
  }
  void SetStatus(StoreStatus status, std::string_view reason = {}) { SetHealth(status, reason); }
  bool Wrote(std::string_view key) const {
    for (const auto& w : writes)
      if (w == key) return true;
    return false;
  }
};

// Screenshots into a pretend folder.
class FakeScreenshots : public ScreenshotService {
 public:
  std::set<std::string> existing;
  std::vector<std::string> captured;
  bool Capture(const std::string& fileName) override {
    captured.push_back(fileName);
    existing.insert(fileName);
    return true;
  }
  bool FileExists(const std::string& fileName) const override { return existing.count(fileName) > 0; }
};

// The game's content on an engine with the platform systems a run has (input, UI, local services,
// physics, tweens, audio, rendering state), a recording profile and a browser that only notes the
// pages it is asked to open. Tests drive the garage as the script does: `call` operations by name
// on the controller, `click` widgets by name, read `state` from the inspector.
class GarageFixture : public ::testing::Test {
 protected:
  RecordingStore store;
  Clock clock;
  Settings settings;
  FakeScreenshots screenshots;
  std::unique_ptr<Engine> engine;
  LocalServices* local = nullptr;
  std::vector<std::string> openedPages;

  void SetUp() override {
    ResetStatics();
    settings.Set("link.privacyPolicy", "https://carwright.example.org/privacy");
    settings.Set("link.store", "https://carwright.example.org/store");
    settings.Set("link.social1", "https://carwright.example.org/community");
    settings.Set("link.social2", "https://carwright.example.org/news");
    Services services;
    services.store = &store;
    services.clock = &clock;
    services.settings = &settings;
    services.screenshots = &screenshots;
    engine = std::make_unique<Engine>(services);
    auto* input = engine->AddSystem(std::make_unique<InputSystem>());
    engine->AddSystem(std::make_unique<UiSystem>(input));
    LocalServicesOptions options;
    options.ads.loadSeconds = 0.1f;
    options.launcher = [this](const std::vector<std::string>& argv) {
      openedPages.push_back(argv.back());
      return true;
    };
    local = LocalServices::Install(*engine, options);
    engine->AddSystem(std::make_unique<PhysicsSystem>());
    engine->AddSystem(std::make_unique<TweenSystem>());
    engine->AddSystem(std::make_unique<AudioMixer>());
    engine->AddSystem(std::make_unique<RenderSystem>());
    content::RegisterContent(*engine);
  }
  void TearDown() override {
    engine.reset();
    ResetStatics();
  }

  // What a run starts with: statics as the program has them at its start.
  static void ResetStatics() {
    game::TheManager::ResetAll();
    game::MainGarageManager::hourSet = false;
    game::AccelerometerInputSetter::sensitivity = 0;
    game::CarAssembly::showroomRecord = nullptr;
    VehicleController::useAccelerometerForSteering = false;
  }

  // Opens the garage scene and lets its first frames run. The daily calendar that pops up on a
  // day's first opening is closed as a player would, so the garage is free to use.
  game::MainGarageManager& OpenGarage(int frames = 3) {
    engine->LoadSceneNow("MainGarage");
    Frames(frames);
    if (GameObject* okay = engine->Find("OkayButton"); okay && okay->activeInHierarchy()) {
      ClickWidget(*okay);
      Frames(1);
    }
    return Garage();
  }
  game::MainGarageManager& Garage() {
    game::MainGarageManager* g = game::MainGarageManager::_instance.Get();
    EXPECT_NE(g, nullptr);
    return *g;
  }

  // The window's size, as the renderer and the UI see it.
  void SetScreen(int width, int height) {
    RenderSystem::Find(*engine)->screen = {width, height};
    engine->GetSystem<InputSystem>()->SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
  }

  void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) engine->Frame(dt);
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

  // `call * MainGarageManager.<operation> [arg]`, then a frame for what it started.
  void Call(std::string_view operation, OpArg arg = {}) {
    ASSERT_TRUE(Operations::Has(game::MainGarageManager::kTypeName, operation)) << operation;
    Operations::Call(Garage(), operation, arg);
    Frames(1);
  }
  // `click NAME`: a touch on the widget's centre, through the UI's hit test.
  void Click(std::string_view name) {
    GameObject* widget = engine->Find(name);
    ASSERT_NE(widget, nullptr) << name;
    auto error = ClickWidget(*widget);
    ASSERT_FALSE(error.has_value()) << name << ": " << *error;
    Frames(1);
  }
  // `state NAME`.
  template <typename T>
  T State(std::string_view name) {
    InspectValue v = engine->inspector().Read(name);
    EXPECT_TRUE(std::holds_alternative<T>(v)) << name;
    return std::holds_alternative<T>(v) ? std::get<T>(v) : T{};
  }
  bool Shown(std::string_view name) {
    GameObject* o = engine->Find(name);
    EXPECT_NE(o, nullptr) << name;
    return o && o->activeInHierarchy();
  }
  bool Shown(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }
  std::string TextOf(const Ref<Label>& label) { return label ? label->text : std::string("<none>"); }

  int Cash() const { return store.GetInt("Cash"); }
  int Diamonds() const { return store.GetInt("Diamond"); }
  bool Owned(std::string_view id) const { return store.GetInt(game::CarOwnedKey(id)) == 1; }
};

}  // namespace cw::testing
