// The start-up and loading scenes as the game registers them.
#include <gtest/gtest.h>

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
