// The rewarded-video button's refill ring: one shared state for every button of the run.
#include "game/core/rewarded_ad_timer.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace cw::game {
namespace {

// The timer's progress is held in statics shared by all its buttons. Each test therefore zeroes
// them, or it would begin with the wait left by the one before.
class RewardedAdTimerTest : public cw::testing::EngineFixture {
 protected:
  // The scene owns these objects, so the pointers are good only while that scene is loaded.
  struct Widgets {
    Image* ring;
    Button* button;
    RewardedAdTimer* timer;
  };

  void SetUp() override {
    EngineFixture::SetUp();
    RewardedAdTimer::opened = 0;
    RewardedAdTimer::value = 0;
    RewardedAdTimer::startedTime = 0;
  }

  static Widgets AddTimer(Scene& scene, const std::string& name) {
    GameObject* object = scene.CreateObject(name);
    auto* ring = object->CreateChild("Ring")->AddComponent<Image>();
    ring->type = Image::Type::Filled;
    auto* button = object->AddComponent<Button>();
    auto* timer = object->AddComponent<RewardedAdTimer>();
    // The timer is given its ring and button while the scene is being built, before its first
    // frame.
    timer->sprite = ring;
    timer->button = button;
    return {ring, button, timer};
  }
};

TEST_F(RewardedAdTimerTest, TheFirstTimerOfTheRunStartsReady) {
  Widgets w;
  LoadScene([&](Scene& s) { w = AddTimer(s, "Rewarded"); });
  // Ring and button are put into the wrong state first, so the checks pass only if the timer
  // itself fills the one and enables the other.
  w.ring->SetFillAmount(0.2f);
  w.button->interactable = false;
  Frames(1);

  EXPECT_EQ(RewardedAdTimer::opened, 1);
  EXPECT_EQ(RewardedAdTimer::value, 1);
  EXPECT_FLOAT_EQ(w.ring->fillAmount(), 1);
  EXPECT_TRUE(w.button->interactable);
}

TEST_F(RewardedAdTimerTest, ASecondButtonOpenedLaterKeepsTheSharedWait) {
  Widgets first;
  LoadScene([&](Scene& s) { first = AddTimer(s, "Garage button"); });
  Frames(1);

  // A video was just watched: the ring empties and refills over 80 s of game time.
  RewardedAdTimer::value = 0;
  // Setting the value to 0 and the start to the current time imitates a watched video. After 20 s
  // of the 80 s wait the value is 20 / 80 = 0.25.
  RewardedAdTimer::startedTime = engine->time().time;
  Seconds(20);
  EXPECT_NEAR(RewardedAdTimer::value, 0.25f, 0.01f);
  EXPECT_FALSE(first.button->interactable);

  // Only the new scene's widgets are read from here on, because the first button went with its
  // scene. The wait carries on through the shared statics.
  Widgets second;
  LoadScene([&](Scene& s) { second = AddTimer(s, "Driving button"); }, "Driving");
  Frames(1);
  EXPECT_EQ(RewardedAdTimer::opened, 2);
  EXPECT_LT(RewardedAdTimer::value, 1) << "the later button must not reset the wait";
  EXPECT_NEAR(second.ring->fillAmount(), RewardedAdTimer::value, 1e-5f);
  EXPECT_FALSE(second.button->interactable);

  // 20 + 61 = 81 s, just past the full 80 s.
  Seconds(61);
  EXPECT_GE(RewardedAdTimer::value, 1);
  EXPECT_FLOAT_EQ(second.ring->fillAmount(), 1);
  EXPECT_TRUE(second.button->interactable);
}

TEST_F(RewardedAdTimerTest, TheWaitStandsStillWhileTheGameIsPaused) {
  Widgets w;
  LoadScene([&](Scene& s) { w = AddTimer(s, "Rewarded"); });
  Frames(1);
  RewardedAdTimer::value = 0;
  RewardedAdTimer::startedTime = engine->time().time;
  Seconds(8);
  // About 8 / 80 = 0.1. Were the wait to follow real time, the 30 paused seconds would lift it to
  // about 38 / 80 = 0.475.
  float before = RewardedAdTimer::value;
  engine->time().timeScale = 0;
  Seconds(30);
  EXPECT_NEAR(RewardedAdTimer::value, before, 1e-4f);
  EXPECT_FALSE(w.button->interactable);
}

}  // namespace
}  // namespace cw::game
