// Background music: an optional intro, then the loop starting just before the intro ends.
#include "game/core/music_player.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/audio/audio_source.h"

namespace cw::game {
namespace {

class MusicPlayerTest : public cw::testing::EngineFixture {
 protected:
  std::shared_ptr<AudioClip> intro = AudioClip::Silent("intro", 1.0f);
  std::shared_ptr<AudioClip> loop = AudioClip::Silent("loop", 4.0f);
  AudioSource* source = nullptr;

  void Start(std::shared_ptr<AudioClip> withIntro) {
    LoadScene([&](Scene& s) {
      GameObject* music = s.CreateObject("Music");
      source = music->AddComponent<AudioSource>();
      source->playOnAwake = false;
      auto* player = music->AddComponent<MusicPlayer>();
      player->intro = withIntro;
      player->loop = loop;
    });
  }
};

TEST_F(MusicPlayerTest, WithoutAnIntroTheLoopPlaysFromTheFirstFrame) {
  Start(nullptr);
  Frames(1);
  EXPECT_EQ(source->clip, loop);
  EXPECT_TRUE(source->loop);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(MusicPlayerTest, TheLoopStartsTwentyMillisecondsBeforeTheIntroEnds) {
  Start(intro);
  const float dt = 0.005f;
  Frames(1, dt);
  EXPECT_EQ(source->clip, intro);
  EXPECT_FALSE(source->loop);
  EXPECT_TRUE(source->isPlaying());

  while (source->clip == intro && engine->time().time < 2) Frames(1, dt);
  EXPECT_EQ(source->clip, loop);
  EXPECT_TRUE(source->loop);
  EXPECT_TRUE(source->isPlaying());
  // The intro started on the first frame, so the switch comes at its length minus 0.02 s.
  EXPECT_NEAR(engine->time().time - dt, 0.98f, dt + 1e-4f);
}

}  // namespace
}  // namespace cw::game
