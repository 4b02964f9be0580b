// A load of a scene with a warm-up list waits for its resources while the scene being left runs.
#include <gtest/gtest.h>

#include <chrono>

#include "engine_fixture.h"

namespace cw {
namespace {

using namespace std::chrono_literals;

class Ticker : public Behaviour<Ticker> {
 public:
  static constexpr std::string_view kTypeName = "Ticker";
  static inline int updates = 0;
  void Update() override { ++updates; }
};

class SceneWarmUp : public testing::EngineFixture {
 protected:
  std::chrono::steady_clock::time_point now{};
  int builds = 0;

  void SetUp() override {
    EngineFixture::SetUp();
    // Six templates of 1 ms each on a fake clock, two built a frame.
    std::vector<std::string> paths;
    for (int i = 0; i < 6; ++i) {
      paths.push_back("Next/" + std::to_string(i));
      engine->resources().RegisterTemplate(paths.back(), [this] {
        ++builds;
        now += 1ms;
        return std::make_unique<GameObject>();
      });
    }
    engine->scenes().Register("Next", [](Scene& s) { s.CreateObject("Arrived"); });
    engine->scenes().SetWarmUp("Next", paths);
    LoadScene([](Scene& s) { s.CreateObject("Leaving")->AddComponent<Ticker>(); });
    Ticker::updates = 0;
  }
  void Slice(std::chrono::microseconds slice) {
    engine->scenes().SetWarmUpSlice(slice, [this] { return now; });
  }
};

TEST_F(SceneWarmUp, TheLoadWaitsWhileTheLeavingSceneRunsAndTheProgressGrowsToOne) {
  Slice(2ms);
  engine->scenes().Load("Next");
  EXPECT_EQ(engine->scenes().loadProgress(), 0);
  std::vector<float> progress;
  while (engine->activeSceneName() != "Next" && progress.size() < 10) {
    Frames(1);
    progress.push_back(engine->scenes().loadProgress());
    if (engine->activeSceneName() == "Test") {
      EXPECT_TRUE(engine->scenes().LoadWaiting());
    }
  }
  ASSERT_EQ(engine->activeSceneName(), "Next");
  // Two of six a frame: the third frame builds the last two and the scene switches at its end.
  EXPECT_EQ(Ticker::updates, 3);
  ASSERT_EQ(progress.size(), 3u);
  EXPECT_NEAR(progress[0], 1.0f / 3, 1e-6f);
  EXPECT_NEAR(progress[1], 2.0f / 3, 1e-6f);
  EXPECT_EQ(progress[2], 1);
  EXPECT_EQ(builds, 6);
  EXPECT_FALSE(engine->scenes().LoadWaiting());
}

TEST_F(SceneWarmUp, AScenePreparedAheadLoadsAtOnceWhenItsResourcesAreBuilt) {
  Slice(2ms);
  engine->scenes().Prepare("Next");
  EXPECT_FALSE(engine->scenes().LoadWaiting());  // nothing asked to load yet
  Frames(3);
  EXPECT_EQ(builds, 6);
  EXPECT_EQ(engine->activeSceneName(), "Test");
  engine->scenes().Load("Next");
  Frames(1);
  EXPECT_EQ(engine->activeSceneName(), "Next");
  EXPECT_EQ(builds, 6);
}

TEST_F(SceneWarmUp, WithoutASliceTheWarmUpAndTheLoadTakeOneFrame) {
  engine->scenes().Load("Next");
  Frames(1);
  EXPECT_EQ(engine->activeSceneName(), "Next");
  EXPECT_EQ(builds, 6);
  // A scene without a list loads at the end of the frame, as always.
  engine->scenes().Register("Plain", [](Scene&) {});
  engine->scenes().Load("Plain");
  EXPECT_EQ(engine->scenes().loadProgress(), 1);
  Frames(1);
  EXPECT_EQ(engine->activeSceneName(), "Plain");
}

}  // namespace
}  // namespace cw
