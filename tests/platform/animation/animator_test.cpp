// State machines as data: the car door's "Door" bool, the walker's named states, triggers,
// numeric conditions and events.
#include "platform/animation/animator.h"

#include "engine_fixture.h"

namespace cw {
namespace {

// Plays two small state machines, a door driven by one bool and a walker with named states, and
// checks the states they reach and the poses they write. The tests set parameters or call Play,
// let frames run, then read the state name, the normalized time and the transform of the animated
// object. Play changes the state at once, while a parameter change is given at least a frame to
// act. The waits are timed against the state lengths set in the controllers, so the two must be
// changed together. The final test needs no engine and reads the controller's resolved transitions
// directly.
constexpr float kOpenAngle = 70;

// The driver's door: "Door" true swings the hinge open in 0.5 s, false swings it shut.
std::shared_ptr<AnimatorController> DoorController() {
  auto c = std::make_shared<AnimatorController>("Door");
  c->AddParameter("Door", AnimatorParameterType::Bool);
  // Key times are fractions of the state's length, so the key at 1 is reached after 0.5 s.
  c->AddState("Closed", 0.5f)
      .Track("Hinge", AnimatedProperty::LocalEulerAngles, {{0, {0, kOpenAngle, 0}}, {1, {0, 0, 0}}});
  c->AddState("Open", 0.5f)
      .Track("Hinge", AnimatedProperty::LocalEulerAngles, {{0, {0, 0, 0}}, {1, {0, kOpenAngle, 0}}});
  c->AddTransition("Closed", "Open").When("Door", AnimatorConditionMode::If);
  c->AddTransition("Open", "Closed").When("Door", AnimatorConditionMode::IfNot);
  // The second argument is the normalized time to start from. From 0 the door would begin at 70
  // degrees and take half a second to close.
  c->SetDefaultState("Closed", 1);  // starts shut, not swinging shut
  return c;
}

// The walking character: states played by name, plus the ones that hand over by themselves.
std::shared_ptr<AnimatorController> WalkerController() {
  auto c = std::make_shared<AnimatorController>("Walker");
  c->AddParameter("Speed", AnimatorParameterType::Float);
  c->AddParameter("Wave", AnimatorParameterType::Trigger);
  // No default state is set for the walker, so it starts in this one, the first added.
  c->AddState("Happy Idle", 2, true);
  c->AddState("Walk", 1, true)
      .Track("", AnimatedProperty::LocalPosition, {{0, {0, 0, 0}}, {0.5f, {0, 0.05f, 0}}, {1, {0, 0, 0}}});
  c->AddState("Drive", 1, true);
  c->AddState("Entering Car", 1.2f);
  c->AddState("Exiting Car", 1.0f);
  c->AddState("003", 0.8f);
  c->AddState("Zombie Stand Up", 2.5f);
  c->AddState("Talk", 3, true);
  c->AddState("Talking (1)", 3, true);
  // An exit time of 1 is one full pass of the state, here 1.2 s.
  c->AddTransition("Entering Car", "Drive").AfterExitTime(1);
  c->AddTransition("Exiting Car", "Happy Idle").AfterExitTime(1);
  c->AddTransition("Zombie Stand Up", "Happy Idle").AfterExitTime(1);
  c->AddTransition("Happy Idle", "Walk").When("Speed", AnimatorConditionMode::Greater, 0.1f);
  c->AddTransition("Walk", "Happy Idle").When("Speed", AnimatorConditionMode::Less, 0.1f);
  // Allowed to restart itself, so only using the trigger up keeps Talk from restarting.
  c->AddAnyStateTransition("Talk").When("Wave", AnimatorConditionMode::If).canTransitionToSelf = true;
  return c;
}

class AnimatorTest : public testing::EngineFixture {
 protected:
  Animator* MakeAnimated(std::shared_ptr<AnimatorController> controller, GameObject** outObject = nullptr) {
    // The name has to be read before the controller is moved into the component, which leaves this
    // pointer null.
    GameObject* o = engine->activeScene()->CreateObject(controller->name());
    o->CreateChild("Hinge");
    auto* a = o->AddComponent<Animator>();
    a->controller = std::move(controller);
    if (outObject) *outObject = o;
    return a;
  }
  // The result of Find is used unchecked, so the object passed in must have a child named Hinge.
  static float HingeAngle(GameObject* door) { return door->transform().Find("Hinge")->localEulerAngles().y; }
};

TEST_F(AnimatorTest, TheDoorParameterReachesTheOpenStateAndBack) {
  LoadScene();
  GameObject* door = nullptr;
  Animator* a = MakeAnimated(DoorController(), &door);
  Frames(2);
  EXPECT_EQ(a->currentStateName(), "Closed");
  EXPECT_NEAR(HingeAngle(door), 0, 1e-3f);

  a->SetBool("Door", true);
  EXPECT_TRUE(a->GetBool("Door"));
  Frames(1);
  EXPECT_TRUE(a->IsInState("Open"));
  Seconds(0.25f);
  // Halfway through the 0.5 s swing the hinge should be near 35 degrees. The tolerance of 3 takes
  // in the frame already run before the wait.
  EXPECT_NEAR(HingeAngle(door), kOpenAngle / 2, 3);
  Seconds(0.3f);
  // A state that doesn't loop stays on its last key once its time is up: 0.55 s have passed in a
  // state of 0.5 s, and the angle is still 70.
  EXPECT_GE(a->normalizedTime(), 1);
  EXPECT_NEAR(HingeAngle(door), kOpenAngle, 1e-3f);
  Seconds(1);
  EXPECT_TRUE(a->IsInState("Open"));  // holds open while the bool stays set

  a->SetBool("Door", false);
  Seconds(0.6f);
  EXPECT_TRUE(a->IsInState("Closed"));
  EXPECT_NEAR(HingeAngle(door), 0, 1e-3f);
}

TEST_F(AnimatorTest, WalkerStatesPlayByNameAndHandOverAfterTheirExitTime) {
  LoadScene();
  Animator* walker = MakeAnimated(WalkerController());
  EXPECT_EQ(walker->currentStateName(), "Happy Idle");
  walker->Play("Entering Car");
  EXPECT_TRUE(walker->IsInState("Entering Car"));
  // The state lasts 1.2 s, so it still holds at 1.0 s and has handed over by 1.3 s.
  Seconds(1.0f);
  EXPECT_TRUE(walker->IsInState("Entering Car"));
  Seconds(0.3f);
  EXPECT_TRUE(walker->IsInState("Drive"));
  // No frame runs between these calls, so an exit-time transition can't move the walker on before
  // its name is read.
  for (const char* state : {"Exiting Car", "003", "Zombie Stand Up", "Talking (1)", "Drive"}) {
    walker->Play(state);
    EXPECT_EQ(walker->currentStateName(), state);
  }
  walker->Play("No Such State");  // logged, nothing changes
  EXPECT_TRUE(walker->IsInState("Drive"));
}

TEST_F(AnimatorTest, FloatConditionsAndTriggersThatAreUsedUp) {
  LoadScene();
  GameObject* walker = nullptr;
  Animator* a = MakeAnimated(WalkerController(), &walker);
  a->SetFloat("Speed", 1.5f);
  Frames(1);
  EXPECT_TRUE(a->IsInState("Walk"));
  Seconds(0.5f);
  EXPECT_NEAR(walker->transform().localPosition().y, 0.05f, 0.01f);  // the bob at mid-step
  Seconds(1.0f);
  // Normalized time isn't wrapped for a loop: after about 1.5 s in a state of 1 s it reads about
  // 1.5, not 0.5.
  EXPECT_GT(a->normalizedTime(), 1.4f);  // looping states count on
  EXPECT_TRUE(a->IsInState("Walk"));

  a->SetTrigger("Wave");
  Frames(1);
  EXPECT_TRUE(a->IsInState("Talk"));
  Frames(3);
  EXPECT_TRUE(a->IsInState("Talk"));  // the trigger was used up, so Talk does not restart
  EXPECT_GT(a->normalizedTime(), 0);

  // Speed keeps its 1.5 because a setter of another type leaves the stored value alone. Setting an
  // unknown name doesn't create a parameter either, so reading it gives false.
  a->SetBool("Speed", true);  // wrong type: logged and ignored
  EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 1.5f);
  a->SetBool("Missing", true);
  EXPECT_FALSE(a->GetBool("Missing"));
}

class ExhaustSpawner : public Behaviour<ExhaustSpawner> {
 public:
  static constexpr std::string_view kTypeName = "ExhaustSpawner";
  int spawned = 0;
  void SpawnParticle() { ++spawned; }
  static void BindOperations(OperationBinder<ExhaustSpawner>& b) {
    // An event carries only a string, and this binding ties that string to the method. The two
    // spellings must match.
    b.Add("SpawnParticle", &ExhaustSpawner::SpawnParticle);
  }
};

TEST_F(AnimatorTest, EventsCallTheirOperationOncePerPass) {
  LoadScene();
  auto c = std::make_shared<AnimatorController>("Exhaust");
  c->AddState("Idle", 1, true).Event(0, "SpawnParticle").Event(0.5f, "SpawnParticle");
  GameObject* o = nullptr;
  Animator* a = MakeAnimated(c, &o);
  auto* spawner = o->AddComponent<ExhaustSpawner>();
  Frames(1);
  EXPECT_EQ(spawner->spawned, 1);  // the event at the very start
  Seconds(0.6f);
  EXPECT_EQ(spawner->spawned, 2);
  // About 1.1 s have passed by now: beyond the loop point at 1.0, where the event at 0 fires
  // again, but short of the next one at 1.5.
  Seconds(0.5f);
  EXPECT_EQ(spawner->spawned, 3);  // wrapped past 0 again
  (void)a;
}

TEST_F(AnimatorTest, CopiesKeepTheirOwnParametersAndPoseTheirOwnParts) {
  engine->resources().RegisterTemplate("CarPrefabs/010_Car", [] {
    auto car = std::make_unique<GameObject>();
    GameObject* door = car->CreateChild("Door");
    // The hinge sits under the door and not under the car, because the track looks for it from the
    // object that holds the Animator.
    door->CreateChild("Hinge");
    door->AddComponent<Animator>()->controller = DoorController();
    return car;
  });
  LoadScene();
  GameObject* proto = engine->resources().Load("CarPrefabs/010_Car");
  GameObject* a = engine->Instantiate(*proto);
  GameObject* b = engine->Instantiate(*proto);
  auto doorOf = [](GameObject* car) { return &car->transform().Find("Door")->gameObject(); };
  doorOf(a)->GetComponent<Animator>()->SetBool("Door", true);
  Seconds(0.6f);
  EXPECT_NEAR(HingeAngle(doorOf(a)), kOpenAngle, 1e-3f);
  EXPECT_NEAR(HingeAngle(doorOf(b)), 0, 1e-3f);
  EXPECT_FALSE(doorOf(b)->GetComponent<Animator>()->GetBool("Door"));
  // The loaded prototype must stay shut as well, or later copies would start from an altered pose.
  EXPECT_NEAR(HingeAngle(doorOf(proto)), 0, 1e-3f);
}

TEST(AnimatorControllerTest, TransitionsNamingMissingStatesAreDropped) {
  AnimatorController c("broken");
  c.AddParameter("Door", AnimatorParameterType::Bool);
  c.AddState("Closed");
  // "Opne" matches no state, and the next transition tests "Dor", which is no parameter. A bad
  // name at either place drops the whole transition.
  c.AddTransition("Closed", "Opne").When("Door", AnimatorConditionMode::If);
  c.AddTransition("Closed", "Closed").When("Dor", AnimatorConditionMode::If);
  c.AddAnyStateTransition("Closed");
  ASSERT_EQ(c.resolved().size(), 1u);
  // A source index of -1 stands for any state, which shows that the survivor is the third
  // transition.
  EXPECT_EQ(c.resolved()[0].from, -1);
}

}  // namespace
}  // namespace cw
