// Every call by name the content makes resolves: each registered scene and template is loaded and
// each UI action, tween end, animator event and message binding must reach a bound operation that
// can take its arguments. A renamed operation fails here, not silently in play.
#include <gtest/gtest.h>

#include "content/content.h"
#include "engine_fixture.h"
#include "game/core/the_manager.h"
#include "platform/core/binding.h"
#include "platform/input/input_system.h"
#include "platform/physics/physics_system.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/ui_system.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::content {
namespace {

class ContentBindingsTest : public cw::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    auto* input = engine->AddSystem(std::make_unique<InputSystem>());
    engine->AddSystem(std::make_unique<UiSystem>(input));
    engine->AddSystem(std::make_unique<PhysicsSystem>());
    engine->AddSystem(std::make_unique<TweenSystem>());
    RegisterContent(*engine);
  }

  std::vector<std::string> ProblemsInScenes() {
    std::vector<std::string> problems;
    for (Scene* scene : {engine->activeScene(), &engine->persistentScene()}) {
      if (!scene) continue;
      for (auto& root : scene->roots())
        for (auto& p : CheckBindings(*root)) problems.push_back(engine->activeSceneName() + ": " + p);
    }
    std::vector<Binding> running;
    engine->GetSystem<TweenSystem>()->ListBindings(running);
    CheckBindings(running, engine->activeSceneName(), problems);
    return problems;
  }
};

TEST_F(ContentBindingsTest, EverySceneAndTemplateBindsOnlyOperationsThatExist) {
  std::vector<std::string> problems;
  for (const std::string& name : engine->scenes().Names()) {
    engine->LoadSceneNow(name);
    Frames(3);  // tweens and panels a scene starts in its first frames
    for (auto& p : ProblemsInScenes()) problems.push_back(p);
  }
  for (const std::string& path : engine->resources().TemplatePaths())
    if (GameObject* t = engine->resources().Load(path))
      for (auto& p : CheckBindings(*t)) problems.push_back(path + ": " + p);
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
  EXPECT_TRUE(Operations::Refused().empty()) << ::testing::PrintToString(Operations::Refused());
  game::TheManager::vehicleController = nullptr;
}

}  // namespace
}  // namespace cw::content
