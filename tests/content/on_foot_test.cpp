// On foot in the driving scenes: leaving the car by the door, walking, walls, getting back in,
// and the limp body when leaving at speed.
#include <cmath>
#include <vector>

#include "driving_fixture.h"
#include "game/car/stock_car_properties.h"
#include "game/core/player_input_route.h"
#include "game/onfoot/walker.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/rect_transform.h"

namespace cw::content {
namespace {

using M = game::TheManager;

// The driving HUD a walker has no use for: the speed dial, the nitro gauge, the assists (and the
// view switch among them) and the doubled drift.
constexpr const char* kCarOnlyHud[] = {"DialPivot", "NosGauge", "AssistButtons", "DoubleDrift"};

class OnFoot : public cw::testing::DrivingFixture {
 protected:
  void SetUp() override {
    DrivingFixture::SetUp();
    UseLightFreeroam();
    Open(kLightFreeroam);
  }
  void TearDown() override {
    game::Walker::joystick = {};
    DrivingFixture::TearDown();
  }
  GameObject& Walker() { return *GamePlay().playerController.Get(); }
  game::StockCarProperties& CarRecord() { return *M::carObject->GetComponent<game::StockCarProperties>(); }
  int EnabledListeners() {
    int n = 0;
    for (AudioListener* l : engine->activeScene()->FindObjectsOfType<AudioListener>())
      if (l->IsActiveAndEnabled()) ++n;
    return n;
  }
  void GetOut() {
    Operations::Call(GamePlay(), "ExitCarset");
    Seconds(2);
  }
};

TEST_F(OnFoot, TheWalkerStartsInTheSeatDrivenByNothing) {
  EXPECT_FALSE(GamePlay().onFoot());
  EXPECT_EQ(Walker().GetComponent<Animator>()->currentStateName(), "Drive");
  EXPECT_LT(Distance(Walker().transform().position(), CarRecord().driver->position()), 0.01f);
  EXPECT_FALSE(Walker().GetComponent<game::Walker>()->enabled());
  EXPECT_TRUE(GamePlay().OutButton->activeInHierarchy());
  EXPECT_EQ(EnabledListeners(), 1);
}

// The GET OUT button once lay across the nitro button and the top of the gas pedal.
TEST_F(OnFoot, TheGetOutButtonCoversNoDrivingControl) {
  auto bounds = [&](const char* name) {
    GameObject* o = engine->Find(name);
    EXPECT_NE(o, nullptr) << name;
    Vec3 c[4];
    if (o) o->GetComponent<RectTransform>()->GetWorldCorners(c);
    return Rect{{c[0].x, c[0].y}, {c[2].x, c[2].y}};
  };
  const Rect out = bounds("OutButton");
  for (const char* name : {"NOSButton", "GasButton", "BrakeButton", "HandBrakeButton", "DialPivot", "GearButtons"}) {
    SCOPED_TRACE(name);
    const Rect other = bounds(name);
    const bool apart =
        out.max.x <= other.min.x || other.max.x <= out.min.x || out.max.y <= other.min.y || other.max.y <= out.min.y;
    EXPECT_TRUE(apart);
  }
}

TEST_F(OnFoot, LeavingAtRestWalksOutByTheDoorAndTheEnterButtonAppears) {
  GetOut();
  EXPECT_TRUE(GamePlay().onFoot());
  EXPECT_FALSE(GamePlay().limp());
  const Vec3 exit = CarRecord().exitPoint->position();
  EXPECT_LT(Distance(Walker().transform().position(), exit), 0.3f);
  EXPECT_TRUE(GamePlay().enterButton->activeInHierarchy());
  EXPECT_FALSE(GamePlay().OutButton->activeInHierarchy());
  EXPECT_TRUE(GamePlay().playerControls->activeInHierarchy());
  EXPECT_FALSE(M::chaseCamera->gameObject().activeInHierarchy());
  EXPECT_EQ(EnabledListeners(), 1);
  EXPECT_EQ(Walker().transform().localScale().x, 1);
  // What only a driver uses leaves the screen with the car.
  for (const char* name : kCarOnlyHud) EXPECT_FALSE(engine->Find(name)->activeInHierarchy()) << name;
}

TEST_F(OnFoot, TheWalkerWalksWhereTheStickPointsAndTheEmptyCarStaysParked) {
  GetOut();
  const Vec3 from = Walker().transform().position();
  const Vec3 carFrom = M::carObject->transform().position();
  game::Walker::joystick = {0, 1};
  Seconds(2);
  const Vec3 moved = Walker().transform().position() - from;
  EXPECT_GT(std::hypot(moved.x, moved.z), 2.5f);  // about 1.6 m/s
  EXPECT_LT(std::hypot(moved.x, moved.z), 3.6f);
  EXPECT_NEAR(moved.y, 0, 0.1f);
  EXPECT_EQ(Walker().GetComponent<Animator>()->currentStateName(), "Walk");
  EXPECT_LT(Distance(M::carObject->transform().position(), carFrom), 0.2f);
  game::Walker::joystick = {};
  Seconds(0.5f);
  EXPECT_EQ(Walker().GetComponent<Animator>()->currentStateName(), "Idle");
}

TEST_F(OnFoot, TheWalkerCannotWalkThroughAWall) {
  GetOut();
  const Vec3 at = Walker().transform().position();
  Vec3 ahead = GamePlay().playerCamera->transform().forward();
  ahead.y = 0;
  ahead = ahead.Normalized();
  GameObject* wall = engine->activeScene()->CreateObject("Wall");
  wall->transform().SetPositionAndRotation(at + ahead * 2 + Vec3{0, 1.5f, 0}, Quat::LookRotation(ahead));
  wall->AddComponent<BoxCollider>()->size = {6, 3, 0.3f};
  game::Walker::joystick = {0, 1};
  game::Walker::joystickRun = true;
  Seconds(3);
  game::Walker::joystickRun = false;
  const float travelled = Dot(Walker().transform().position() - at, ahead);
  EXPECT_GT(travelled, 1.2f);
  EXPECT_LT(travelled, 2 - 0.15f - 0.3f + 0.05f);  // the wall's face minus the capsule's radius
}

TEST_F(OnFoot, EnteringPutsTheWalkerBackInTheSeatWithOneListener) {
  GetOut();
  Operations::Call(GamePlay(), "EnterTheCar");
  Seconds(2.5f);
  EXPECT_TRUE(GamePlay().moveToDoor);
  EXPECT_FALSE(GamePlay().onFoot());
  EXPECT_LT(Distance(Walker().transform().position(), CarRecord().driver->position()), 0.01f);
  EXPECT_EQ(Walker().GetComponent<Animator>()->currentStateName(), "Drive");
  EXPECT_TRUE(M::chaseCamera->gameObject().activeInHierarchy());
  EXPECT_TRUE(GamePlay().OutButton->activeInHierarchy());
  EXPECT_FALSE(GamePlay().enterButton->activeInHierarchy());
  EXPECT_FALSE(GamePlay().playerControls->activeInHierarchy());
  EXPECT_EQ(EnabledListeners(), 1);
  for (const char* name : kCarOnlyHud) EXPECT_TRUE(engine->Find(name)->activeInHierarchy()) << name;
  // And out again: the second exit works as the first.
  GetOut();
  EXPECT_TRUE(GamePlay().onFoot());
  EXPECT_EQ(EnabledListeners(), 1);
}

TEST_F(OnFoot, GettingInTheWalkerStandsBesideTheDoorFacingTheCarBeforeItClimbsIn) {
  GetOut();
  Transform& car = M::carObject->transform();
  const float halfWidth = M::carObject->children()[0]->GetComponent<BoxCollider>()->size.x / 2;
  Operations::Call(GamePlay(), "EnterTheCar");
  // The walk to the door point and the turn (0.5 s), and the step through the open door (0.4 s):
  // all of it outside the body's side.
  for (int f = 0; f < 54; ++f) {
    Frames(1);
    EXPECT_LT(car.InverseTransformPoint(Walker().transform().position()).x, -halfWidth - 0.2f) << "frame " << f;
  }
  const Vec3 facing = car.InverseTransformDirection(Walker().transform().forward());
  EXPECT_GT(facing.x, 0.95f);  // towards the car
  Seconds(1.2f);
  EXPECT_LT(Distance(Walker().transform().position(), CarRecord().driver->position()), 0.01f);
}

TEST_F(OnFoot, TheScriptsInputReachesTheWalkerThroughTheAxes) {
  GetOut();
  EXPECT_TRUE(game::PlayerInputRoute::AxisReaderInControl());
  Operations::Call(GamePlay(), "EnterTheCar");
  Seconds(2.5f);
  EXPECT_FALSE(game::PlayerInputRoute::AxisReaderInControl());
}

// The car's speed at the moment of leaving picks the way out: 5 km/h or more throws the limp body.
struct ExitCase {
  float kmh;
  bool limp;
};
class LeavingAtSpeed : public OnFoot, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(LeavingAtSpeed, FiveKilometresAnHourOrMoreThrowsTheLimpBody) {
  VehicleController* car = Car();
  ASSERT_NE(car, nullptr);
  auto* body = car->gameObject().GetComponent<Rigidbody>();
  body->SetVelocity(car->transform().forward() * (GetParam().kmh / 3.6f));
  ASSERT_NEAR(car->Speed(), GetParam().kmh, 1e-3f);
  Operations::Call(GamePlay(), "ExitCarset");
  Seconds(0.6f);
  EXPECT_EQ(GamePlay().limp(), GetParam().limp);
  EXPECT_EQ(Walker().activeSelf(), !GetParam().limp);
}
INSTANTIATE_TEST_SUITE_P(OnFoot, LeavingAtSpeed, ::testing::Values(ExitCase{4.9f, false}, ExitCase{5, true}));

TEST_F(OnFoot, TheLimpBodyIsThrownWithTheCarComesToRestAndTheWalkerStandsUpWhereItLies) {
  Car()->gameObject().GetComponent<Rigidbody>()->SetVelocity(Car()->transform().forward() * 15);
  const Vec3 from = Walker().transform().position();
  Operations::Call(GamePlay(), "ExitCarset");
  Seconds(0.5f);
  ASSERT_TRUE(GamePlay().limp());
  GameObject* limp = GamePlay().limpBody();
  std::vector<Rigidbody*> parts;
  limp->GetComponentsInChildren<Rigidbody>(parts);
  EXPECT_GE(parts.size(), 10u);  // a jointed figure, not one tumbling body
  Transform* hips = limp->transform().Find("mixamorig:Hips");
  ASSERT_NE(hips, nullptr);
  // Every part stays joined to the next: no limb flies off.
  Seconds(2.3f);
  for (Rigidbody* part : parts) EXPECT_LT(Distance(part->transform().position(), hips->position()), 1.3f);
  EXPECT_LT(hips->gameObject().GetComponent<Rigidbody>()->velocity().Length(), 1.0f);
  const Vec3 restedAt = hips->position();
  EXPECT_GT(Distance(restedAt, from), 3.0f);  // thrown along, not dropped in place
  Seconds(0.8f);                              // 0.4 s of tweens, then 3 s as a limp body
  EXPECT_FALSE(GamePlay().limp());
  EXPECT_TRUE(Walker().activeSelf());
  EXPECT_EQ(Walker().GetComponent<Animator>()->currentStateName(), "Zombie Stand Up");
  const Vec3 at = Walker().transform().position();
  EXPECT_LT(std::hypot(at.x - restedAt.x, at.z - restedAt.z), 0.3f);
  EXPECT_TRUE(GamePlay().onFoot());
  EXPECT_EQ(EnabledListeners(), 1);
  // Standing, it walks and gets back in as after a normal exit.
  Seconds(2.2f);
  EXPECT_EQ(Walker().GetComponent<Animator>()->currentStateName(), "Idle");
  Operations::Call(GamePlay(), "EnterTheCar");
  Seconds(2.5f);
  EXPECT_TRUE(GamePlay().moveToDoor);
}

}  // namespace
}  // namespace cw::content
