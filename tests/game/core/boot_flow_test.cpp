// Start-up and the loading scene, on a fresh profile: services first, the garage after 2 s, and
// every transition through the loader re-reads the current car.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine_fixture.h"
#include "game/car/stock_car_properties.h"
#include "game/core/game_state_publisher.h"
#include "game/core/quit_game_button.h"
#include "game/core/scene_loader_manager.h"
#include "game/core/scene_opener_button.h"
#include "game/core/splash.h"
#include "game/core/the_manager.h"
#include "platform/services/local_ads.h"
#include "platform/services/local_analytics.h"
#include "platform/ui/image.h"

namespace cw::game {
namespace {

// The base fixture supplies the store, clock, settings and engine; this class adds the two
// services a start-up needs. The engine is handed plain pointers to all of them, so they must stay
// alive for as long as it uses them.
class BootFlow : public cw::testing::EngineFixture {
 protected:
  LocalAds ads;
  std::unique_ptr<LocalAnalytics> analytics;

  // -1 makes silence from the analytics check the default. A test that needs an answer calls
  // StartEngine again, which builds a new engine and new analytics over the same store and
  // settings.
  void SetUp() override { StartEngine(-1); }

  // answerAfterFrames < 0: the analytics check never answers.
  void StartEngine(int answerAfterFrames, DependencyStatus answer = DependencyStatus::Available) {
    // The running engine still points at the analytics object replaced below, so it has to be
    // destroyed first.
    engine.reset();
    LocalAnalyticsOptions options;
    options.logFile = std::filesystem::path(::testing::TempDir()) / "boot_flow_analytics.log";
    options.answer = answer;
    options.answerAfterFrames = answerAfterFrames;
    analytics = std::make_unique<LocalAnalytics>(options, &clock);

    Services services;
    services.store = &store;
    services.clock = &clock;
    services.settings = &settings;
    services.ads = &ads;
    services.analytics = analytics.get();
    engine = std::make_unique<Engine>(services);
    // State() reads game values by name through the inspector. The inspector belongs to the
    // engine, so the names are published again for each engine built here.
    PublishGameState(engine->inspector());

    auto& scenes = engine->scenes();
    scenes.Register("Splash", [](Scene& s) { s.CreateObject("Splash")->AddComponent<Splash>(); });
    scenes.Register("SceneLoader", [](Scene& s) { s.CreateObject("Loader")->AddComponent<SceneLoaderManager>(); });
    scenes.Register("MainGarage", [](Scene& s) {
      auto* button = s.CreateObject("DriveButton")->AddComponent<SceneOpenerButton>();
      button->sceneName = "Freeroam2";
    });
    scenes.Register("Freeroam2", [](Scene&) {});
    // Two cars are needed so that a test can tell a car re-read from the store from one left over
    // in memory. The id is copied into the factory, which runs later, when the car is built.
    for (const char* id : {"010", "030"})
      engine->resources().RegisterTemplate(std::string("CarPrefabs/") + id + "_Car", [id] {
        auto car = std::make_unique<GameObject>();
        car->AddComponent<StockCarProperties>()->carID = id;
        return car;
      });
  }

  // The app ticks the services once a frame.
  void ServiceFrames(int n, float dt = 1.0f / 60.0f) {
    // The engine's frame comes before the services' ticks, so what a service finishes in its tick
    // is seen by game code in the next frame at the earliest.
    for (int i = 0; i < n; ++i) {
      engine->Frame(dt);
      ads.Tick(dt);
      analytics->Tick();
    }
  }

  std::string State(std::string_view name) {
    // Asking a variant for the wrong kind would throw. Returning a marker text instead makes the
    // caller's comparison fail with a readable message.
    InspectValue v = engine->inspector().Read(name);
    return std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : "<not a string>";
  }
};

TEST_F(BootFlow, SplashStartsTheServicesAndOpensTheGarageAfterTwoSecondsWithoutTheAnalyticsAnswer) {
  engine->LoadSceneNow("Splash");
  ServiceFrames(1);
  EXPECT_TRUE(ads.IsInitialized()) << "with the key from the settings";
  // 71 frames of 1/60 s are about 1.18 s: past the second that the video takes to load, and still
  // short of the two seconds after which the garage opens.
  ServiceFrames(70);  // the rewarded video loads in a second; banners and interstitials never show here
  EXPECT_TRUE(ads.IsRewardedVideoAvailable());
  EXPECT_FALSE(ads.IsInterstitialReady());
  EXPECT_FALSE(ads.IsBannerVisible());
  EXPECT_EQ(engine->activeSceneName(), "Splash");

  // 131 frames in all, about 2.18 s, so the two seconds are over although analytics has stayed
  // silent.
  ServiceFrames(60);
  EXPECT_EQ(engine->activeSceneName(), "MainGarage");
  EXPECT_FALSE(analytics->IsStarted()) << "the answer never came";
}

TEST_F(BootFlow, AnAnalyticsAnswerAfterTheSplashIsGoneStillStartsAnalytics) {
  // The answer is due after 200 frames. The splash is gone by frame 130, and 80 more frames bring
  // the count to 210, so the answer arrives when the object that asked for it no longer exists.
  StartEngine(200);
  engine->LoadSceneNow("Splash");
  ServiceFrames(130);
  ASSERT_EQ(engine->activeSceneName(), "MainGarage");
  EXPECT_FALSE(analytics->IsStarted());
  ServiceFrames(80);
  EXPECT_TRUE(analytics->IsStarted());
}

TEST_F(BootFlow, TheGarageWaitsForGameTime) {
  engine->LoadSceneNow("Splash");
  // At half speed, 3 s of frames give 1.5 s of game time, which is too little. A further 1.2 s
  // brings it to 4.2 * 0.5 = 2.1 s, past the two-second wait.
  engine->time().timeScale = 0.5f;
  Seconds(3);
  EXPECT_EQ(engine->activeSceneName(), "Splash");
  Seconds(1.2f);
  EXPECT_EQ(engine->activeSceneName(), "MainGarage");
}

TEST_F(BootFlow, UnavailableAnalyticsOrAMalformedAdsKeyLeaveTheGameRunning) {
  StartEngine(2, DependencyStatus::UnavailableMissing);
  // The key has to be replaced before the splash scene loads, because the splash takes it from the
  // settings when it starts the ads.
  settings.Set("ads.appKey", "not a key");
  engine->LoadSceneNow("Splash");
  ServiceFrames(130);
  EXPECT_FALSE(ads.IsInitialized());
  EXPECT_FALSE(analytics->IsStarted());
  EXPECT_EQ(engine->activeSceneName(), "MainGarage");
}

TEST_F(BootFlow, SplashRunsWithoutServices) {
  // Ads, analytics and the clock are left unset, so the splash has to get to the garage with those
  // services absent.
  Services services;
  services.store = &store;
  services.settings = &settings;
  engine = std::make_unique<Engine>(services);
  // Scene registrations belong to the engine, so the new one needs both scenes again. Registering
  // just these two also shows that the splash reaches the garage without the loader scene.
  engine->scenes().Register("Splash", [](Scene& s) { s.CreateObject("Splash")->AddComponent<Splash>(); });
  engine->scenes().Register("MainGarage", [](Scene&) {});
  engine->LoadSceneNow("Splash");
  Seconds(2.1f);
  EXPECT_EQ(engine->activeSceneName(), "MainGarage");
}

TEST_F(BootFlow, TheLoaderReReadsTheCurrentCarBeforeLoadingTheTarget) {
  engine->LoadSceneNow("Splash");
  Seconds(2.1f);
  ASSERT_EQ(engine->activeSceneName(), "MainGarage");

  // The garage browsed another car and a car was then selected.
  TheManager::currentCarID = "010";
  // Memory now says 010 and the store says 030. The test passes only if the loader takes the
  // store's car and reads that car's own rim, R03, along with it.
  store.SetString("CurrentCarID", "030");
  store.SetString("030CurrentRimID", "R03");
  engine->time().timeScale = 0;  // left paused by a modal panel

  engine->activeScene()->Find("DriveButton")->SendMessage("OnClick");
  // The click records the target at once, but the scene itself changes during the next frame. One
  // frame brings up the loader and another brings up the target.
  EXPECT_EQ(State("SceneLoaderManager.sceneNameToLoad"), "Freeroam2");
  Frames(1);
  EXPECT_EQ(engine->activeSceneName(), "SceneLoader");
  // A pause left over from the previous scene must not carry over, or the new scene would start
  // with its game time standing still.
  EXPECT_EQ(engine->time().timeScale, 1);
  Frames(1);
  EXPECT_EQ(engine->activeSceneName(), "Freeroam2");
  EXPECT_EQ(State("TheManager.currentCarID"), "030");
  EXPECT_EQ(State("TheManager.currentRimID"), "R03");
}

// The bar shows the share of the target's resources built, frame by frame, and the target loads
// as soon as they are all built.
TEST_F(BootFlow, TheLoadingBarFillsWithTheTargetsResourcesBuilt) {
  // Time is simulated: each build moves this clock by 1 ms. With a slice of 2 ms, two of the four
  // resources fit into a frame, however fast the machine is.
  std::chrono::steady_clock::time_point now{};
  std::vector<std::string> paths;
  for (int i = 0; i < 4; ++i) {
    paths.push_back("World/" + std::to_string(i));
    engine->resources().RegisterTemplate(paths.back(), [&now] {
      now += std::chrono::milliseconds(1);
      return std::make_unique<GameObject>();
    });
  }
  engine->scenes().SetWarmUp("Freeroam2", paths);
  engine->scenes().SetWarmUpSlice(std::chrono::milliseconds(2), [&now] { return now; });
  Image* bar = nullptr;
  engine->scenes().Register("LoaderWithBar", [&](Scene& s) {
    GameObject* barObject = s.CreateObject("Bar");
    bar = barObject->AddComponent<Image>();
    bar->type = Image::Type::Filled;
    bar->SetFillAmount(0);
    engine->DontDestroyOnLoad(*barObject);  // so the bar can be read after the loader is gone
    s.CreateObject("Loader")->AddComponent<SceneLoaderManager>()->loadingimage = bar;
  });
  // The target is set directly because this test opens its own loader scene, the one with a bar.
  SceneLoaderManager::sceneNameToLoad = "Freeroam2";
  engine->LoadSceneNow("LoaderWithBar");
  Frames(1);  // the loader asks for its target; two of the four are built at the frame's end
  EXPECT_EQ(engine->activeSceneName(), "LoaderWithBar");
  // The bar is drawn before the frame's builds, so it trails them by one frame: 0 now, and 2 / 4 =
  // 0.5 after the next frame.
  EXPECT_EQ(bar->fillAmount(), 0);
  Frames(1);  // the bar shows half; the last two are built and the target loads
  EXPECT_NEAR(bar->fillAmount(), 0.5f, 1e-6f);
  EXPECT_EQ(engine->activeSceneName(), "Freeroam2");
}

TEST_F(BootFlow, AnUnknownTargetSendsTheLoaderToTheGarage) {
  SceneLoaderManager::LoadThroughLoader(*engine, "NoSuchScene");
  // The first frame opens the loader. In the second it asks for a scene that was never registered
  // and falls back to the garage, so the player isn't left on the loading screen.
  Frames(2);
  EXPECT_EQ(engine->activeSceneName(), "MainGarage");
}

TEST_F(BootFlow, TheQuitButtonAsksTheEngineToQuit) {
  engine->scenes().Register("Menu", [](Scene& s) { s.CreateObject("Quit")->AddComponent<QuitGameButton>(); });
  engine->LoadSceneNow("Menu");
  EXPECT_FALSE(engine->QuitRequested());
  engine->activeScene()->Find("Quit")->SendMessage("OnClick");
  // The button only raises a request on the engine. Nothing ends the process here, which is why
  // the test can still read the flag.
  EXPECT_TRUE(engine->QuitRequested());
}

}  // namespace
}  // namespace cw::game
