// Building a scene's resources ahead of it, a bounded slice at a time.
#include "platform/resources/resource_warm_up.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>

#include "platform/resources/asset.h"
#include "platform/resources/resources.h"

namespace cw {
namespace {

using namespace std::chrono_literals;

// Resources whose every build takes one millisecond of a fake clock, counted per path.
struct TimedResources {
  Resources resources;
  std::chrono::steady_clock::time_point now{};
  std::map<std::string, int> builds;

  void Template(const std::string& path) {
    resources.RegisterTemplate(path, [this, path] {
      ++builds[path];
      now += 1ms;
      return std::make_unique<GameObject>();
    });
  }
  void AssetAt(const std::string& path) {
    resources.RegisterAsset(path, Resources::AssetFactory([this, path] {
                              ++builds[path];
                              now += 1ms;
                              return std::make_shared<Asset>("");
                            }));
  }
  ResourceWarmUp WarmUp(const std::vector<std::string>& paths) {
    return ResourceWarmUp(resources, paths, [this] { return now; });
  }
};

TEST(ResourceWarmUp, EachStepBuildsWhatFitsInItsSliceUntilAllAreBuiltOnce) {
  TimedResources r;
  std::vector<std::string> paths;
  for (int i = 0; i < 10; ++i) {
    paths.push_back("Cars/" + std::to_string(i));
    r.Template(paths.back());
  }
  ResourceWarmUp warmUp = r.WarmUp(paths);
  EXPECT_EQ(warmUp.progress(), 0);
  // A 3 ms slice: three 1 ms builds a step; the last step has only one left.
  struct Expect {
    size_t built;
    bool done;
  };
  for (Expect e : {Expect{3, false}, Expect{6, false}, Expect{9, false}, Expect{10, true}, Expect{10, true}}) {
    float before = warmUp.progress();
    EXPECT_EQ(warmUp.Step(3ms), e.done);
    EXPECT_EQ(warmUp.built(), e.built);
    EXPECT_GE(warmUp.progress(), before);  // never goes back
  }
  EXPECT_EQ(warmUp.progress(), 1);
  for (const std::string& path : paths) EXPECT_EQ(r.builds[path], 1) << path;

  // Warming the same list again builds nothing more: what is built stays built.
  ResourceWarmUp again = r.WarmUp(paths);
  again.Finish();
  EXPECT_TRUE(again.done());
  for (const std::string& path : paths) EXPECT_EQ(r.builds[path], 1) << path;
}

TEST(ResourceWarmUp, AStepBuildsAtLeastOneEvenWhenOneBuildOverrunsTheSlice) {
  TimedResources r;
  r.Template("Slow/A");
  r.Template("Slow/B");
  ResourceWarmUp warmUp = r.WarmUp({"Slow/A", "Slow/B"});
  EXPECT_FALSE(warmUp.Step(0us));
  EXPECT_EQ(warmUp.built(), 1u);
  EXPECT_TRUE(warmUp.Step(0us));
}

TEST(ResourceWarmUp, FoldersStandForTheirEntriesAndAMissingResourceIsLoggedAndSkipped) {
  TimedResources r;
  r.Template("CarPrefabs/010_Car");
  r.Template("CarPrefabs/Old/005_Car");  // a subfolder is not part of the folder
  r.AssetAt("CarSounds/Engine");
  r.Template("Misc/Horn");
  ::testing::internal::CaptureStderr();
  ResourceWarmUp warmUp = r.WarmUp({"CarPrefabs/", "Misc/NoSuchThing", "CarSounds/", "Misc/Horn"});
  EXPECT_EQ(warmUp.total(), 4u);
  warmUp.Finish();
  std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("Misc/NoSuchThing"), std::string::npos) << log;
  EXPECT_EQ(warmUp.progress(), 1);
  EXPECT_EQ(r.builds["CarPrefabs/010_Car"], 1);
  EXPECT_EQ(r.builds["CarSounds/Engine"], 1);
  EXPECT_EQ(r.builds["Misc/Horn"], 1);
  EXPECT_EQ(r.builds.count("CarPrefabs/Old/005_Car"), 0u);
}

// A window's warm-up also makes what assets make on first use; a headless one leaves them unmade.
TEST(ResourceWarmUp, MakingContentIsAsked) {
  struct Lazy : Asset {
    Lazy() : Asset("lazy") {}
    bool made = false;
    void MakeContent() override { made = true; }
  };
  for (bool makeContent : {false, true}) {
    Resources resources;
    auto lazy = std::make_shared<Lazy>();
    resources.RegisterAsset("Music/Loop",
                            Resources::AssetFactory([lazy] { return std::static_pointer_cast<Asset>(lazy); }));
    ResourceWarmUp warmUp(resources, {"Music/"}, {}, makeContent);
    warmUp.Finish();
    EXPECT_EQ(lazy->made, makeContent);
  }
}

TEST(ResourceWarmUp, NothingListedIsDoneFromTheStart) {
  Resources resources;
  ResourceWarmUp warmUp(resources, {});
  EXPECT_TRUE(warmUp.done());
  EXPECT_EQ(warmUp.progress(), 1);
  EXPECT_TRUE(warmUp.Step());
}

}  // namespace
}  // namespace cw
