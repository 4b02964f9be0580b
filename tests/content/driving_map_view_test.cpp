// The open world's map view: opened from the pause menu, an icon per shop, challenge start and
// locked border at the places the picture shows, and the info pop-ups with their texts.
#include "content/driving/driving_map_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "content/driving/map_picture_frame.h"
#include "driving_fixture.h"
#include "game/driving/cursor_properties.h"
#include "game/driving/event_properties.h"
#include "game/driving/game_play_manager.h"
#include "game/driving/locked_map_keeper.h"
#include "game/driving/shop_icon_spawner.h"
#include "game/driving/world_map_view.h"
#include "platform/render/texture.h"
#include "platform/resources/resources.h"

namespace cw::content {
namespace {

using M = game::TheManager;

constexpr Vec2 kFrameCentre{20, 10};
constexpr float kPixelsPerMetre = 0.5f;
constexpr float kUnitsPerMetre = kPixelsPerMetre * 820.0f / 720.0f;  // shown 820 units wide
constexpr Vec3 kStart{100, 0, -50};
constexpr Vec3 kShop{-300, 2, 250};  // clear of the challenge pop-up
constexpr Vec3 kBorder{0, 2, -200};

class MapView : public cw::testing::DrivingFixture {
 protected:
  void SetUp() override {
    DrivingFixture::SetUp();
    auto frame = std::make_shared<MapPictureFrame>("MapViews/TFrame");
    frame->centre = kFrameCentre;
    frame->pixelsPerMetre = kPixelsPerMetre;
    frame->width = frame->height = 720;
    Resources& r = engine->resources();
    r.RegisterAsset<Texture>("MapViews/T", [] { return std::make_shared<Texture>("MapViews/T", 720, 720); });
    r.RegisterAsset<MapPictureFrame>("MapViews/TFrame", [frame] { return frame; });
    engine->scenes().Register(std::string(kLightFreeroam), [](Scene& scene) {
      BuildDrivingTestWorld(scene);
      GameObject* shop = scene.CreateObject("TuningShop");
      shop->transform().SetPosition(kShop);
      shop->AddComponent<game::ShopIconSpawner>()->iconNameToSpawn = "TuningShopIcon";
      GameObject* border = scene.CreateObject("LockedMap_PORT");
      border->transform().SetPosition(kBorder);
      border->AddComponent<game::LockedMapKeeper>()->mapName = "PORT";
      GameObject* start = scene.CreateObject("TestStart", &scene.Find("EventsParent")->transform());
      GameObject* trigger = scene.CreateObject("Trigger", &start->transform());
      trigger->transform().SetPosition(kStart);
      auto* event = trigger->AddComponent<game::EventProperties>();
      event->eventType = "TimeTrial";
      event->eventNo = "99";
      event->winCash = 12345;
      AddDrivingMapView(scene, AddDrivingRig(scene), "T");
    });
  }

  game::WorldMapView& View() {
    game::WorldMapView* v = game::WorldMapView::_instance.Get();
    EXPECT_NE(v, nullptr);
    return *v;
  }
  void OpenMap() {
    Open(kLightFreeroam);
    CallMenu("PauseGame");
    Click("PauseMapButton");
  }
  static Vec3 Local(GameObject* o) { return o ? o->transform().localPosition() : Vec3{-1e9f, 0, 0}; }
  static Vec2 Expected(Vec3 world) {
    return {(world.x - kFrameCentre.x) * kUnitsPerMetre, (world.z - kFrameCentre.y) * kUnitsPerMetre};
  }
};

TEST_F(MapView, OpensFromThePauseMenuWithIconsWhereThePictureShowsThem) {
  OpenMap();
  EXPECT_TRUE(View().open);
  EXPECT_FALSE(Shown("PausePanel"));
  EXPECT_TRUE(Shown("MapPicture"));
  EXPECT_FLOAT_EQ(View().unitsPerMetre, kUnitsPerMetre);
  struct Case {
    const char* icon;
    Vec3 world;
  };
  for (const Case& c :
       {Case{"TimeTrialIcon99", kStart}, Case{"TuningShopMapIcon", kShop}, Case{"PORTMapBorder", kBorder}}) {
    const Vec3 at = Local(engine->Find(c.icon));
    EXPECT_NEAR(at.x, Expected(c.world).x, 1e-3f) << c.icon;
    EXPECT_NEAR(at.y, Expected(c.world).y, 1e-3f) << c.icon;
  }
  EXPECT_EQ(engine->Find("PORTMapBorder")->GetComponent<game::LockedMapKeeper>()->mapName, "PORT");
  EXPECT_EQ(State<std::string>("MapProperties.mapID"), "T");
  // One icon per challenge start still in the world; speed cameras are not challenges.
  int starts = 0;
  for (auto* e : engine->activeScene()->FindObjectsOfType<game::EventProperties>())
    starts += e->eventType != "SpeedCamera";
  EXPECT_EQ(State<int>("WorldMapView.challengeIcons"), starts);
}

TEST_F(MapView, ChallengePopupStandsOnItsIconWithTheWinCashAndName) {
  OpenMap();
  Click("TimeTrialIcon99Button");
  GameObject* popup = M::mapChallengeInfoParent.Get();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->activeInHierarchy());
  const Vec3 at = Local(popup), icon = Local(engine->Find("TimeTrialIcon99"));
  EXPECT_FLOAT_EQ(at.x, icon.x);
  EXPECT_FLOAT_EQ(at.y, icon.y);
  EXPECT_EQ(State<std::string>("TheManager.mapChallengeBetLabel.text"), "12,345");
  EXPECT_EQ(State<std::string>("TheManager.mapChallengeNameLabel.text"), "TIME TRIAL");
  // The panel scales in from 0.1 while the drive stands paused.
  GameObject* panel = popup->children().front().get();
  EXPECT_LT(panel->transform().localScale().x, 1.0f);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(panel->transform().localScale().x, 1.0f);

  // A shop's tap closes the challenge pop-up and opens the shop's own; a tap on the picture closes it.
  Click("TuningShopMapButton");
  EXPECT_FALSE(popup->activeInHierarchy());
  EXPECT_TRUE(Shown("TuningShopInfo"));
  EXPECT_EQ(State<std::string>("ShopMapInfoButton0.infoParent"), "TuningShopInfo shown");
  Click("MapPictureTap");
  EXPECT_FALSE(Shown("TuningShopInfo"));
}

TEST_F(MapView, HeatBarsShowTheStartsStoredLevel) {
  struct Case {
    int stored;
    int bars;
    bool glow;
  };
  for (const Case& c : {Case{0, 1, false}, Case{2, 3, false}, Case{4, 5, true}, Case{9, 5, true}}) {
    store.SetInt("TimeTrialLevel99", c.stored);
    OpenMap();
    GameObject* icon = engine->Find("TimeTrialIcon99");
    ASSERT_NE(icon, nullptr);
    auto* cursor = icon->GetComponent<game::CursorProperties>();
    int lit = 0;
    for (const auto& bar : cursor->heatBars) lit += bar.Get() && bar.Get()->activeSelf();
    EXPECT_EQ(lit, c.bars) << c.stored;
    EXPECT_EQ(cursor->fullHeatGlow.Get()->activeSelf(), c.glow) << c.stored;
  }
}

TEST_F(MapView, ClosingOrResumingReturnsToThePausePanel) {
  OpenMap();
  Click("CloseMapButton");
  EXPECT_FALSE(View().open);
  EXPECT_TRUE(Shown("PausePanel"));
  EXPECT_FALSE(Shown("MapView"));

  // Resuming under the open map (Esc) closes it, so the next pause opens on the panel.
  Click("PauseMapButton");
  CallMenu("PlayGame");
  Frames(1);
  EXPECT_FALSE(View().open);
  CallMenu("PauseGame");
  EXPECT_TRUE(Shown("PausePanel"));
  EXPECT_FALSE(Shown("MapView"));
}

TEST_F(MapView, OpeningWhileDrivingPausesFirst) {
  Open(kLightFreeroam);
  ASSERT_FALSE(Menu().paused);
  Operations::Call(View(), "OpenMap", {});
  Frames(1);
  EXPECT_TRUE(Menu().paused);
  EXPECT_TRUE(Shown("MapPicture"));
}

TEST_F(MapView, MarksThePlayerWhereTheyAreAndTurnedTheWayTheyFace) {
  Open(kLightFreeroam);
  Transform& car = M::vehicleController.Get()->transform();
  car.SetPosition({60, 1, 30});
  car.SetRotation(Quat::Euler(0, 90, 0));  // facing east
  CallMenu("PauseGame");
  Click("PauseMapButton");
  EXPECT_NEAR(State<float>("WorldMapView.playerX"), Expected({60, 1, 30}).x, 1e-3f);
  EXPECT_NEAR(State<float>("WorldMapView.playerY"), Expected({60, 1, 30}).y, 1e-3f);
  EXPECT_NEAR(State<float>("WorldMapView.playerHeading"), 90, 0.01f);
  Click("CloseMapButton");
  CallMenu("PlayGame");

  // On foot the marker follows the walker, not the parked car.
  game::GamePlayManager& play = *game::GamePlayManager::_instnace.Get();
  Operations::Call(play, "ExitCarset");
  Seconds(2);
  ASSERT_TRUE(play.onFoot());
  Transform& walker = play.playerController.Get()->transform();
  walker.SetPosition({-40, 0, -70});
  walker.SetRotation(Quat::Euler(0, 180, 0));  // facing south
  CallMenu("PauseGame");
  Click("PauseMapButton");
  EXPECT_NEAR(State<float>("WorldMapView.playerX"), Expected(walker.position()).x, 1e-3f);
  EXPECT_NEAR(State<float>("WorldMapView.playerY"), Expected(walker.position()).y, 1e-3f);
  EXPECT_NEAR(std::abs(State<float>("WorldMapView.playerHeading")), 180, 0.5f);
  EXPECT_GT(Distance(walker.position(), car.position()), 50.0f);
}

// The open world's own map: its picture is drawn on the first opening and frames the town.
using OpenWorldMap = cw::testing::DrivingFixture;
TEST_F(OpenWorldMap, ShowsItsShopsAndBordersAndEveryStartOnThePicture) {
  Open("Freeroam2");
  CallMenu("PauseGame");
  Click("PauseMapButton");
  ASSERT_NE(game::WorldMapView::_instance.Get(), nullptr);
  EXPECT_GT(game::WorldMapView::_instance.Get()->unitsPerMetre, 0.0f);
  EXPECT_EQ(State<int>("WorldMapView.pins"), 6);  // two shops with their pop-ups, two borders
  EXPECT_EQ(State<std::string>("LockedMapKeeper1.mapName"), "COUNTRYSIDE");
  EXPECT_GT(State<int>("WorldMapView.challengeIcons"), 10);
  // Every icon lies on the picture.
  for (int i = 0; i < State<int>("WorldMapView.challengeIcons"); ++i) {
    const std::string n = "CursorProperties" + std::to_string(i);
    EXPECT_LE(std::abs(State<float>(n + ".x")), 410.0f) << n;
    EXPECT_LE(std::abs(State<float>(n + ".y")), 410.0f) << n;
  }
  // A window lets the drawn picture's pixels go once uploaded: opening the map again places the
  // icons from its frame without drawing the town again.
  auto picture = engine->resources().LoadAsset<Texture>(std::string(kMapViewsFolder) + "010");
  ASSERT_TRUE(picture);
  ASSERT_TRUE(picture->ReleasePixels());
  float unitsPerMetre = game::WorldMapView::_instance.Get()->unitsPerMetre;
  Click("CloseMapButton");
  Click("PauseMapButton");
  EXPECT_FALSE(picture->pixelsMade());
  EXPECT_EQ(game::WorldMapView::_instance.Get()->unitsPerMetre, unitsPerMetre);
}

}  // namespace
}  // namespace cw::content
