// The start-up and loading scenes as the game registers them.
#include <gtest/gtest.h>

#include <chrono>

#include "content/content.h"
#include "engine_fixture.h"
#include "game/core/scene_loader_manager.h"
#include "platform/ui/image.h"

namespace cw::content {
namespace {

class BootScenes : public cw::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    RegisterContent(*engine);
  }
};

TEST_F(BootScenes, SplashIsTheFirstSceneAndOpensTheGarage) {
  EXPECT_EQ(engine->scenes().BuildIndexOf("Splash"), 0);
  engine->LoadSceneNow("Splash");
  Seconds(1.9f);
  EXPECT_EQ(engine->activeSceneName(), "Splash");
  Seconds(0.2f);
  EXPECT_EQ(engine->activeSceneName(), "MainGarage");
}

// While the splash shows, the garage's resources are built a slice a frame; when they are not all
// built at the end of its 2 s, the splash shows its bar filling until they are, then the garage opens.
TEST_F(BootScenes, TheSplashWarmsTheGarageUpAndShowsItsBarOnlyWhileTheGarageWaits) {
  // Every build takes a long while on this clock, so each frame builds just one resource.
  std::chrono::steady_clock::time_point now{};
  engine->scenes().SetWarmUpSlice(std::chrono::milliseconds(4), [&now] { return now += std::chrono::seconds(1); });
  engine->LoadSceneNow("Splash");
  GameObject* bar = engine->activeScene()->Find("LoadingBar");
  ASSERT_NE(bar, nullptr);
  Frames(1);
  EXPECT_EQ(engine->scenes().preparing(), "MainGarage");
  EXPECT_FALSE(bar->activeSelf());
  const float early = engine->scenes().loadProgress();
  EXPECT_GT(early, 0);
  EXPECT_LT(early, 1);
  Seconds(2.05f, 0.25f);  // long frames: fewer of them than there are resources to build
  ASSERT_EQ(engine->activeSceneName(), "Splash");
  EXPECT_TRUE(engine->scenes().LoadWaiting());
  Frames(1);
  EXPECT_TRUE(bar->activeSelf());
  float last = engine->scenes().loadProgress();
  for (int i = 0; i < 1000 && engine->activeSceneName() == "Splash"; ++i) {
    Frames(1);
    EXPECT_GE(engine->scenes().loadProgress(), last);
    last = engine->scenes().loadProgress();
  }
  EXPECT_EQ(engine->activeSceneName(), "MainGarage");
}

TEST_F(BootScenes, TheLoaderShowsAnEmptyBarAndGoesOnToItsTarget) {
  game::SceneLoaderManager::sceneNameToLoad = "Stunt";
  engine->LoadSceneNow("SceneLoader");
  auto* loader = engine->activeScene()->FindObjectOfType<game::SceneLoaderManager>();
  ASSERT_NE(loader, nullptr);
  ASSERT_TRUE(loader->loadingimage);
  EXPECT_EQ(loader->loadingimage->type, Image::Type::Filled);
  EXPECT_EQ(loader->loadingimage->fillAmount(), 0);
  Frames(1);
  EXPECT_EQ(engine->activeSceneName(), "Stunt");
}

}  // namespace
}  // namespace cw::content
