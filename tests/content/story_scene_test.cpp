// The story scene played through as a player would: the walk to the dealer, the first
// conversation, the one-minute test drive, the drive back into the return trigger, the final
// conversation and the garage.
#include "content/story/story_scene.h"

#include <string>

#include "content/story/story_wiring.h"
#include "driving_fixture.h"
#include "game/core/profile_store.h"
#include "game/core/scene_names.h"
#include "game/onfoot/cutscene.h"
#include "game/onfoot/cutscene_driver.h"
#include "game/onfoot/intelligent_distance.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/physics_types.h"
#include "platform/physics/rigidbody.h"

namespace cw::content {
namespace {

using M = game::TheManager;
namespace names = story::names;

class StoryScene : public cw::testing::DrivingFixture {
 protected:
  // The showroom on the small driving world, its entrance facing the car's start.
  static constexpr story::ShowroomPlace kPlace{{0, 0, -80}, 0};

  void SetUp() override {
    DrivingFixture::SetUp();
    engine->scenes().Register(std::string(game::scenes::kStoryFreeroam), [](Scene& scene) {
      BuildDrivingTestWorld(scene);
      story::AddStory(scene, kPlace);
    });
  }
  void TearDown() override {
    game::Cutscene::_instance = {};
    game::TypeWriterEffect1::_instance = {};
    game::IntelligentDistanceCalculator::_instance = {};
    DrivingFixture::TearDown();
  }
  void OpenStory() {
    engine->LoadSceneNow(std::string(game::scenes::kStoryFreeroam));
    Frames(2);
  }
  game::Cutscene& Story() { return *game::Cutscene::_instance.Get(); }
  game::ProfileStore Profile() { return game::ProfileStore(*engine->services().store); }
  std::string Line() { return State<std::string>("Cutscene.line"); }
  int Step() { return State<int>("Cutscenedriver.step"); }
  // Runs frames until the conversation reaches `step` (at most `seconds`).
  void RunToStep(int step, float seconds = 20) {
    for (int f = 0; f < static_cast<int>(seconds * 60) && Step() != step; ++f) Frames(1);
    ASSERT_EQ(Step(), step);
  }
  Rigidbody& CarBody() { return *M::carObject->GetComponent<Rigidbody>(); }
};

TEST_F(StoryScene, FromTheWalkToTheDealerThroughTheTestDriveToTheGarage) {
  OpenStory();
  // The opening: the bubble types its line, the figure walks in, the car waits out of sight.
  EXPECT_TRUE(State<bool>("Cutscene.dilgoue"));
  EXPECT_EQ(State<std::string>("Cutscene.points"), "10");
  EXPECT_FALSE(State<bool>("Cutscenedriver.move"));
  EXPECT_TRUE(CarBody().isKinematic);
  EXPECT_LT(M::carObject->transform().position().y, -10);
  EXPECT_FALSE(State<bool>("Cutscene.controls"));
  EXPECT_FALSE(GamePlay().OutButton->activeInHierarchy());
  EXPECT_EQ(M::carObject->name().substr(0, 3), "190");  // the dealer's car: the scene does not ask for "010"

  // About 4 m at 2 m/s: the dealer's trigger ends the walk and the first conversation starts.
  Seconds(2.5f);
  EXPECT_TRUE(State<bool>("Cutscenedriver.move"));
  EXPECT_EQ(State<std::string>("Cutscenedriver.conversation"), "first");
  RunToStep(1);
  EXPECT_EQ(Line(), "Hello how are you");
  EXPECT_EQ(State<std::string>("Cutscenedriver.anim"), "Talk");
  EXPECT_TRUE(State<bool>("Cutscene.secondDilogues"));
  EXPECT_EQ(State<std::string>("Cutscene.icon"), Story().playerImage->name());
  RunToStep(2);
  EXPECT_EQ(Line(), "Hi I am fine how can I help you?");
  EXPECT_EQ(State<std::string>("Cutscene.icon"), Story().dealerImage->name());
  EXPECT_EQ(State<std::string>("Cutscenedriver.dealeranim"), "Talking (1)");
  EXPECT_EQ(State<std::string>("Cutscenedriver.anim"), "Happy Idle");

  // The waits are real time: the pause menu's frozen game does not hold the dealer up.
  engine->time().timeScale = 0;
  RunToStep(5);
  engine->time().timeScale = 1;
  EXPECT_EQ(Line(), "Do you like it?");
  EXPECT_EQ(State<std::string>("Cutscene.carsCamera"), "100");
  RunToStep(6);
  EXPECT_EQ(Line(), "No I don't like it");
  EXPECT_EQ(State<std::string>("Cutscene.carsCamera"), "000");
  RunToStep(9);
  EXPECT_EQ(State<std::string>("Cutscene.carsCamera"), "001");
  RunToStep(10);
  EXPECT_EQ(Line(), "Yes I like it");
  EXPECT_FALSE(State<bool>("Cutscene.Dummcar"));

  // 12: under the fade the car takes the show car's place, with its driver and without the tag.
  const Vec3 showCarAt = Story().Dummcar->transform().position();
  RunToStep(12);
  EXPECT_TRUE(State<bool>("Cutscene.fadeimage"));
  EXPECT_FALSE(State<bool>("Cutscene.secondDilogues"));
  EXPECT_LT(Distance(M::carObject->transform().position(), showCarAt), 0.5f);
  EXPECT_FALSE(CarBody().isKinematic);
  EXPECT_TRUE(M::carObject->children()[6]->activeSelf());
  EXPECT_EQ(M::carObject->children()[0]->children()[1]->children()[2]->name(), "Tag");
  EXPECT_FALSE(M::carObject->children()[0]->children()[1]->children()[2]->activeSelf());

  // 13: the player drives; the figure and the dialogue view go, the timer runs.
  RunToStep(-1);
  Frames(1);
  EXPECT_EQ(Profile().Get(game::keys::firstime), 1);
  EXPECT_FALSE(State<bool>("Cutscene.fadeimage"));
  EXPECT_TRUE(State<bool>("Cutscene.controls"));
  EXPECT_TRUE(State<bool>("Cutscene.timer"));
  EXPECT_FALSE(State<bool>("Cutscene.player1"));
  EXPECT_FALSE(State<bool>("Cutscene.player2"));
  EXPECT_TRUE(State<bool>("StoryWiring.driving"));
  EXPECT_TRUE(GamePlay().carHud.front()->activeInHierarchy());
  Seconds(10);
  EXPECT_NEAR(State<double>("Cutscene.time"), 10, 0.05);
  EXPECT_EQ(State<std::string>("Cutscene.texttime").substr(0, 5), "00:10");

  // The car driven into the return trigger before the minute is up changes nothing.
  GameObject& trigger = *engine->Find(names::kReturnTrigger);
  auto teleport = [&](Vec3 to) {
    CarBody().SetVelocity({});
    M::carObject->transform().SetPosition(to + Vec3{0, 0.3f, 0});
    Frames(3);
  };
  const Vec3 away = M::carObject->transform().position() + Vec3{30, 0, 40};
  teleport(trigger.transform().position());
  EXPECT_FALSE(State<bool>("StoryWiring.returned"));
  teleport(away);

  // 60 s: the drive back is asked for, with the arrow to the showroom's door.
  Seconds(51);
  EXPECT_FALSE(State<bool>("Cutscene.timer"));
  EXPECT_TRUE(State<bool>("Cutscene.arrowcanvas"));
  EXPECT_EQ(State<std::string>("Cutscene.destinationPoint"), "01");
  EXPECT_EQ(State<std::string>("Cutscene.points"), "11");
  EXPECT_EQ(State<std::string>("IntelligentDistanceCalculator.target"), "Point0");
  EXPECT_GT(State<float>("IntelligentDistanceCalculator.distance"), 30);
  EXPECT_EQ(State<std::string>("Cutscene.distanceWithArrow_Text").back(), 'm');
  Seconds(3);
  EXPECT_EQ(State<std::string>("Cutscene.typed"), "Go Back to showroom");

  // Back at the showroom: the car stops and the figure walks to the dealer again.
  teleport(trigger.transform().position());
  EXPECT_TRUE(State<bool>("StoryWiring.returned"));
  EXPECT_TRUE(CarBody().isKinematic);
  EXPECT_FALSE(State<bool>("Cutscene.controls"));
  EXPECT_TRUE(State<bool>("Cutscene.player1"));
  EXPECT_TRUE(State<bool>("Cutscene.player2"));
  EXPECT_FALSE(State<bool>("Cutscenedriver.move"));
  Seconds(2.5f);
  EXPECT_EQ(State<std::string>("Cutscenedriver.conversation"), "final");
  RunToStep(1);
  EXPECT_EQ(Line(), "Do you like the drive?");

  // The final conversation waits in game time: paused, it stands still.
  engine->time().timeScale = 0;
  Seconds(5);
  EXPECT_EQ(Step(), 1);
  engine->time().timeScale = 1;
  RunToStep(5);
  EXPECT_EQ(Line(), "60000$");
  RunToStep(7);
  EXPECT_TRUE(State<bool>("Cutscene.fadeimage"));
  EXPECT_EQ(Profile().Get(game::keys::Cutsceneactive), 0);
  Seconds(2.2f);
  EXPECT_EQ(Profile().Get(game::keys::Cutsceneactive), 1);
  EXPECT_EQ(engine->activeSceneName(), "MainGarage");
}

TEST_F(StoryScene, ALaterVisitGoesStraightToTheFinalConversation) {
  Profile().Set(game::keys::firstime, 1);
  OpenStory();
  Seconds(2.5f);
  EXPECT_EQ(State<std::string>("Cutscenedriver.conversation"), "final");
}

TEST_F(StoryScene, ThePauseMenuLeadsBackToTheGarageInTheMiddleOfAConversation) {
  OpenStory();
  Seconds(4);
  EXPECT_EQ(State<std::string>("Cutscenedriver.conversation"), "first");
  Click("PauseButton");
  Click("GarageButton");
  Seconds(0.5f);
  Frames(3);
  EXPECT_EQ(engine->activeSceneName(), "MainGarage");
  EXPECT_EQ(Profile().Get(game::keys::firstime), 0);  // the visit was not finished
}

TEST_F(StoryScene, TheShowroomsCarsAreDisplaysAndTheCarChildrenTheStorySwitchesArePinned) {
  OpenStory();
  game::Cutscene& story = Story();
  ASSERT_EQ(story.carsCamera.size(), 3u);
  for (const Ref<GameObject>& view : story.carsCamera) {
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->activeSelf());
  }
  ASSERT_TRUE(story.Dummcar);
  for (Rigidbody* body : story.Dummcar->GetComponentsInChildren<Rigidbody>(true)) EXPECT_TRUE(body->isKinematic);
  // The one vehicle controller that drives is the built car's.
  EXPECT_FALSE(story.Dummcar->GetComponent<VehicleController>()->enabled());
  EXPECT_EQ(M::carObject->children()[6]->name(), "Driver");
  EXPECT_FALSE(M::carObject->children()[6]->activeSelf());
}

// The real scene: the showroom in the open world, clear of the world's own things.
class StoryInTheOpenWorld : public cw::testing::DrivingFixture {
 protected:
  void TearDown() override {
    game::Cutscene::_instance = {};
    game::TypeWriterEffect1::_instance = {};
    game::IntelligentDistanceCalculator::_instance = {};
    DrivingFixture::TearDown();
  }
};

TEST_F(StoryInTheOpenWorld, TheWalkInAndTheDriveOutToTheRingRoadAreClear) {
  engine->LoadSceneNow(std::string(game::scenes::kStoryFreeroam));
  Frames(2);
  game::Cutscene& story = *game::Cutscene::_instance.Get();
  PhysicsSystem& physics = *PhysicsSystem::Of(story);
  auto blocker = [&](Vec3 from, Vec3 to, float radius) -> std::string {
    RaycastHit hit;
    const Vec3 d = to - from;
    if (!physics.SphereCast(from, radius, d.Normalized(), hit, d.Length())) return "";
    return hit.gameObject() ? hit.gameObject()->name() : "?";
  };
  // The test-drive car, from the show car's place straight out through the door onto the ring road.
  Transform& show = story.Dummcar->transform();
  const Vec3 start = show.position() + Vec3{0, 1.1f, 0};
  story.Dummcar->SetActive(false);
  physics.SyncTransforms();
  EXPECT_EQ(blocker(start, start + show.forward() * 33, 1.0f), "");
  // The figure's walk to the dealer.
  auto* driver = story.player1->GetComponent<game::Cutscenedriver>();
  const Vec3 lift{0, 1.0f, 0};
  story.player1->SetActive(false);
  physics.SyncTransforms();
  EXPECT_EQ(blocker(driver->pos + lift, driver->point->position() + lift, 0.3f), "");
}

}  // namespace
}  // namespace cw::content
