// Which profile a run opens: a scene for trying things out never touches the player's profile.
#include "app/game_services.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "content/content.h"

namespace cw::app {
namespace {

TEST(GameServicesProfile, DeveloperScenesRunOnAProfileInMemoryUnlessOneIsGiven) {
  for (std::string_view scene : content::kDeveloperScenes) {
    SCOPED_TRACE(std::string(scene));
    Options options;
    options.startScene = std::string(scene);
    GameServices services(options);
    EXPECT_FALSE(services.persistent);
    ASSERT_TRUE(services.store);
    services.store->SetInt("010CurrentTireType", 1);  // what a test car's set-up writes
  }
  EXPECT_FALSE(content::IsDeveloperScene("MainGarage"));
  EXPECT_FALSE(content::IsDeveloperScene("Splash"));
  EXPECT_FALSE(content::IsDeveloperScene("Freeroam2"));

  // Named explicitly, the profile is used (and kept).
  const auto dir = std::filesystem::temp_directory_path() / "cw_dev_scene_profile";
  std::filesystem::remove_all(dir);
  {
    Options options;
    options.startScene = "Arena";
    options.profile = (dir / "profile.db").string();
    GameServices services(options);
    EXPECT_TRUE(services.persistent);
    services.store->SetInt("Cash", 7);
    services.store->Commit();
  }
  EXPECT_TRUE(std::filesystem::exists(dir / "profile.db"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace cw::app
