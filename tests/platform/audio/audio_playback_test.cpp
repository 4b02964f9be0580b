// Playback positions run on real time through the null mixer: clips end, loops wrap, one-shots
// overlay, and all of it carries on while the game is paused.
#include "engine_fixture.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"

namespace cw {
namespace {

// Runs silent clips of known length and checks where playback stands and what gain, pan and voices
// the mixer works out from the sources. SetUp hands the mixer to the engine, which owns it, and
// keeps a plain pointer for the tests. LoadScene must come before MakeSource, since sources are
// created in the active scene. A test then starts its sources, lets time pass and reads the
// position or asks the mixer. The waits end a little before or after a clip's end, so that a frame
// more or less doesn't change the answer.
class AudioTest : public testing::EngineFixture {
 protected:
  AudioMixer* mixer = nullptr;
  void SetUp() override {
    EngineFixture::SetUp();
    mixer = engine->AddSystem(std::make_unique<AudioMixer>());
  }
  AudioSource* MakeSource(std::shared_ptr<AudioClip> clip, bool loop = false, const char* name = "Music") {
    GameObject* o = engine->activeScene()->CreateObject(name);
    o->SetActive(false);  // settled before its creation callbacks, as an authored source is
    auto* s = o->AddComponent<AudioSource>();
    s->clip = std::move(clip);
    s->loop = loop;
    // Sources play on awake by default, so this must be off before the object is activated, or the
    // clip would start before the test calls Play.
    s->playOnAwake = false;
    o->SetActive(true);
    return s;
  }
  static std::shared_ptr<AudioClip> Clip(float seconds, const char* name = "clip") {
    return AudioClip::Silent(name, seconds);
  }
};

TEST_F(AudioTest, APlayingClipEndsAtItsLength) {
  LoadScene();
  AudioSource* s = MakeSource(Clip(1.0f));
  s->Play();
  Seconds(0.5f);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.5f, 0.02f);
  // 0.95 s in, the clip of 1 s is still running. The next wait takes it to 1.05 s and past its
  // end.
  Seconds(0.45f);
  EXPECT_TRUE(s->isPlaying());
  Seconds(0.1f);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0);  // back at the start once done
}

TEST_F(AudioTest, ALoopingClipRestartsAndKeepsPlaying) {
  LoadScene();
  AudioSource* s = MakeSource(Clip(1.0f), true);
  s->Play();
  Seconds(1.25f);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.25f, 0.02f);
  // Three more whole loops bring the position back to the same 0.25 s.
  Seconds(3.0f);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.25f, 0.03f);
}

TEST_F(AudioTest, PlaybackIgnoresTheTimeScaleAndFollowsPitch) {
  LoadScene();
  AudioSource* capture = MakeSource(Clip(2.0f), false, "Capture");
  capture->pitch = 2;
  capture->Play();
  engine->time().timeScale = 0;  // the result screen
  Seconds(0.5f);
  // Half a second at pitch 2 covers 1.0 s of the clip. By 1.05 s it would be at 2.1 s, beyond its
  // length of 2 s.
  EXPECT_NEAR(capture->time(), 1.0f, 0.03f);
  Seconds(0.55f);
  EXPECT_FALSE(capture->isPlaying());
}

TEST_F(AudioTest, OneShotsOverlayTheClipAndEndOnTheirOwn) {
  LoadScene();
  // With no clip of its own, the source counts as playing through its one-shots alone, which is
  // why isPlaying and IsClipPlaying differ below.
  AudioSource* fx = MakeSource(nullptr, false, "Effects");
  fx->PlayOneShot(Clip(0.3f, "install"), 0.5f);
  Seconds(0.1f);
  fx->PlayOneShot(Clip(0.6f, "upgrade"), 0.7f);
  EXPECT_TRUE(fx->isPlaying());
  EXPECT_FALSE(fx->IsClipPlaying());
  EXPECT_EQ(fx->oneShotCount(), 2);
  // 0.4 s after the first sound began, its 0.3 s are over, while the second is halfway through its
  // 0.6 s. The survivor moves down to index 0.
  Seconds(0.3f);
  ASSERT_EQ(fx->oneShotCount(), 1);
  EXPECT_EQ(fx->oneShot(0).clip->name(), "upgrade");
  Seconds(0.5f);
  EXPECT_FALSE(fx->isPlaying());

  // The lengths run 5, 6, 7 and so on, so a length tells which sound it is. Two more than the
  // limit push out the 5 s and 6 s ones and leave 7 s as the oldest.
  for (int i = 0; i < AudioSource::kMaxOneShots + 2; ++i) fx->PlayOneShot(Clip(5.0f + i), 1);
  EXPECT_EQ(fx->oneShotCount(), AudioSource::kMaxOneShots);
  EXPECT_FLOAT_EQ(fx->oneShot(0).clip->length(), 7.0f);  // the two oldest made room
  fx->Stop();
  EXPECT_FALSE(fx->isPlaying());
}

TEST_F(AudioTest, DisabledSourcesDoNotPlayAndDisablingStops) {
  LoadScene();
  AudioSource* engineSound = MakeSource(Clip(1.0f), true, "EngineSound");
  engineSound->Play();
  engineSound->SetEnabled(false);  // the garage switches car sounds off
  EXPECT_FALSE(engineSound->isPlaying());
  // Both ways of starting a sound are ignored while the source is disabled. Neither is kept for
  // later.
  engineSound->Play();
  engineSound->PlayOneShot(Clip(1.0f));
  EXPECT_FALSE(engineSound->isPlaying());
  engineSound->SetEnabled(true);
  engineSound->Play();
  engineSound->gameObject().SetActive(false);
  EXPECT_FALSE(engineSound->isPlaying());
}

TEST_F(AudioTest, PlayOnAwakePlaysWhenShownAndCopiesStartSilent) {
  LoadScene();
  engine->resources().RegisterTemplate("Misc/GravitySound", [] {
    auto o = std::make_unique<GameObject>();
    auto* s = o->AddComponent<AudioSource>();
    s->clip = AudioClip::Silent("gravity", 2);
    s->loop = true;
    return o;
  });
  GameObject* sound = engine->Instantiate(*engine->resources().Load("Misc/GravitySound"));
  auto* s = sound->GetComponent<AudioSource>();
  // No frame has run yet, so the source started during Instantiate itself.
  EXPECT_TRUE(s->isPlaying());
  Seconds(0.5f);
  GameObject* copy = engine->Instantiate(*sound);
  auto* c = copy->GetComponent<AudioSource>();
  EXPECT_TRUE(c->isPlaying());
  EXPECT_NEAR(c->time(), 0, 1e-6f);  // its own start, not the original's position
  sound->SetActive(false);
  // Hiding the object stops the sound, and showing it plays it again because playOnAwake is still
  // on here.
  sound->SetActive(true);
  EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioTest, PlayDelayedWaitsBeforeTheClipRuns) {
  LoadScene();
  AudioSource* s = MakeSource(Clip(1.0f));
  s->PlayDelayed(0.5f);
  Seconds(0.5f);
  // A source waiting out its delay already counts as playing, with its position held at 0. The
  // position then runs from the end of the delay, so one second after the call it is 0.5 s.
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0, 0.02f);
  Seconds(0.5f);
  EXPECT_NEAR(s->time(), 0.5f, 0.03f);
}

TEST_F(AudioTest, ListenerVolumeMuteAndDistanceShapeTheGain) {
  LoadScene();
  GameObject* cam = engine->activeScene()->CreateObject("Camera");
  cam->AddComponent<AudioListener>();
  AudioSource* music = MakeSource(Clip(10), true);
  music->volume = 0.8f;
  AudioSource* horn = MakeSource(Clip(10), true, "Horn");
  // Fully spatial, so distance counts for the horn, while the music keeps its plain volume
  // wherever it is. At 8 m with a minimum distance of 2 m the horn's gain is 2 / 8 = 0.25.
  horn->spatialBlend = 1;
  horn->minDistance = 2;
  horn->gameObject().transform().SetPosition({8, 0, 0});
  music->Play();
  horn->Play();
  Frames(1);
  EXPECT_EQ(mixer->listener(), cam->GetComponent<AudioListener>());
  EXPECT_FLOAT_EQ(mixer->Gain(*music), 0.8f);
  EXPECT_FLOAT_EQ(mixer->Gain(*horn), 2.0f / 8);
  EXPECT_NEAR(mixer->Pan(*horn), 1, 1e-5f);  // off to the listener's right

  AudioListener::SetVolume(*engine, 0);  // the small pause menu
  EXPECT_EQ(mixer->Gain(*music), 0);
  // The listener volume belongs to the engine and scales the sources together. It must be back at
  // 1 here, or the zero gain below would prove nothing about `mute`.
  AudioListener::SetVolume(*engine, 1);
  music->mute = true;
  EXPECT_EQ(mixer->Gain(*music), 0);
  Seconds(1);
  EXPECT_NEAR(music->time(), 1, 0.05f);  // muted still plays on

  std::vector<AudioVoice> voices;
  mixer->CollectVoices(*engine, voices);
  // A muted source still yields a voice, with a gain of 0, so code that reads the voices mustn't
  // take their number for the number of audible sounds.
  ASSERT_EQ(voices.size(), 2u);
  EXPECT_EQ(voices[0].source, music->Id());
  EXPECT_EQ(voices[0].gain, 0);
}

TEST_F(AudioTest, ListenerPauseHoldsSourcesThatDoNotIgnoreIt) {
  LoadScene();
  AudioSource* world = MakeSource(Clip(5));
  AudioSource* ui = MakeSource(Clip(5), false, "Click");
  ui->ignoreListenerPause = true;
  world->Play();
  ui->Play();
  AudioListener::SetPaused(*engine, true);
  Seconds(1);
  // The paused source is held at its position, while the one that ignores the pause plays through
  // the same second.
  EXPECT_NEAR(world->time(), 0, 1e-6f);
  EXPECT_NEAR(ui->time(), 1, 0.03f);
}

}  // namespace
}  // namespace cw

namespace cw {
namespace {

// The mixer hears exactly the sources and listener that are enabled now, without walking the scene.
TEST_F(AudioTest, TheMixerFollowsSourcesAndListenersAsTheyComeAndGo) {
  LoadScene();
  AudioSource* kept = MakeSource(Clip(10.0f), true, "Kept");
  AudioSource* hidden = MakeSource(Clip(10.0f), true, "Hidden");
  AudioSource* gone = MakeSource(Clip(10.0f), true, "Gone");
  for (AudioSource* s : {kept, hidden, gone}) s->Play();
  GameObject* ears = engine->activeScene()->CreateObject("Ears");
  auto* listener = ears->AddComponent<AudioListener>();
  Frames(1);
  EXPECT_EQ(mixer->listener(), listener);

  hidden->gameObject().SetActive(false);
  engine->Destroy(&gone->gameObject());
  ears->SetActive(false);
  Frames(2);
  std::vector<AudioVoice> voices;
  mixer->CollectVoices(*engine, voices);
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_EQ(voices[0].source, kept->Id());
  EXPECT_EQ(mixer->listener(), nullptr);

  hidden->gameObject().SetActive(true);
  // Hiding stopped this source, and with playOnAwake off it stays silent when shown again until
  // Play is called.
  hidden->Play();
  ears->SetActive(true);
  // No frame runs after the objects come back, so the mixer must know of them at once. The vector
  // still holds one voice from the earlier call, and a size of 2 rather than 3 shows that
  // CollectVoices replaces its contents.
  mixer->CollectVoices(*engine, voices);
  EXPECT_EQ(voices.size(), 2u);
  EXPECT_EQ(mixer->listener(), listener);
}

}  // namespace
}  // namespace cw
