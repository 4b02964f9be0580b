// Trigger volumes: enter/stay/exit per (body, trigger) pair, on both objects, and what happens
// when handlers or the game hide, destroy or move things.
#include <string>
#include <vector>

#include "event_log.h"
#include "physics_fixture.h"

namespace cw {
namespace {

using testing::EventLog;
using Lines = std::vector<std::string>;

class TriggerTest : public testing::PhysicsFixture {
 protected:
  Lines log;
  GameObject* gate = nullptr;
  GameObject* ball = nullptr;

  // A 2 m trigger box at the origin and a ball 4 m before it moving through at 5 m/s.
  void Build(Vec3 ballVelocity = {0, 0, 5}) {
    LoadScene([&](Scene& s) {
      gate = s.CreateObject("Gate");
      auto* box = gate->AddComponent<BoxCollider>();
      box->size = {2, 2, 2};
      box->isTrigger = true;
      gate->AddComponent<EventLog>()->lines = &log;
      ball = s.CreateObject("Ball");
      ball->transform().SetPosition({0, 0, -4});
      ball->AddComponent<SphereCollider>()->radius = 0.25f;
      ball->AddComponent<Rigidbody>()->useGravity = false;
      ball->AddComponent<EventLog>()->lines = &log;
    });
    ball->GetComponent<Rigidbody>()->SetVelocity(ballVelocity);
  }
};

TEST_F(TriggerTest, BodyPassingThroughEntersOnceAndExitsOnceOnBothSides) {
  Build();
  int stays = 0;
  gate->GetComponent<EventLog>()->onEvent = [&](const std::string& kind, GameObject& other) {
    if (kind == "TriggerStay") {
      ++stays;
      EXPECT_EQ(&other, ball);
    }
  };
  Steps(100);  // 2 s: through and well past
  EXPECT_EQ(log, (Lines{"Ball.TriggerEnter(Gate)", "Gate.TriggerEnter(Ball)", "Ball.TriggerExit(Gate)",
                        "Gate.TriggerExit(Ball)"}));
  EXPECT_GT(stays, 15);  // (2 + 0.5) m at 0.1 m per step
  EXPECT_LT(stays, 30);
}

TEST_F(TriggerTest, CompoundBodyEntersOncePerTriggerAndIsReportedByItsRigidbodyObject) {
  LoadScene([&](Scene& s) {
    gate = s.CreateObject("Gate");
    auto* box = gate->AddComponent<BoxCollider>();
    box->size = {2, 2, 2};
    box->isTrigger = true;
    gate->AddComponent<EventLog>()->lines = &log;
    ball = s.CreateObject("Car");
    ball->transform().SetPosition({0, 0, -5});
    ball->AddComponent<Rigidbody>()->useGravity = false;
    ball->AddComponent<EventLog>()->lines = &log;
    for (float z : {-1.0f, 0.0f, 1.0f}) {
      GameObject* part = ball->CreateChild("Part");
      part->transform().SetLocalPosition({0, 0, z});
      part->AddComponent<BoxCollider>()->size = {1, 1, 0.9f};
      part->AddComponent<EventLog>()->lines = &log;  // parts hear nothing: the body does
    }
  });
  ball->GetComponent<Rigidbody>()->SetVelocity({0, 0, 5});
  Steps(150);
  EXPECT_EQ(log, (Lines{"Car.TriggerEnter(Gate)", "Gate.TriggerEnter(Car)", "Car.TriggerExit(Gate)",
                        "Gate.TriggerExit(Car)"}));
}

TEST_F(TriggerTest, DestroyedOrHiddenTriggerWithTheBodyInsideReportsNoExit) {
  for (bool destroy : {true, false}) {
    log.clear();
    Build({0, 0, 0});
    ball->transform().SetPosition({0, 0, 0});
    Steps(2);
    ASSERT_EQ(log, (Lines{"Ball.TriggerEnter(Gate)", "Gate.TriggerEnter(Ball)"}));
    if (destroy) {
      engine->Destroy(gate);
    } else {
      gate->SetActive(false);
    }
    Steps(10);
    EXPECT_EQ(log.size(), 2u) << (destroy ? "destroyed" : "hidden") << ": " << log.back();
  }
}

TEST_F(TriggerTest, ShowingATriggerAroundABodyAgainEntersAgain) {
  Build({0, 0, 0});
  ball->transform().SetPosition({0, 0, 0});
  Steps(2);
  gate->SetActive(false);
  Steps(5);
  log.clear();
  gate->SetActive(true);
  Steps(1);
  EXPECT_EQ(log, (Lines{"Ball.TriggerEnter(Gate)", "Gate.TriggerEnter(Ball)"}));
}

TEST_F(TriggerTest, HandlersMayHideTheTriggerOrTeleportTheBody) {
  Build();
  // A pickup: hides itself on the first touch. The body still hears that touch; nothing more
  // comes from the pickup.
  gate->GetComponent<EventLog>()->onEvent = [&](const std::string& kind, GameObject&) {
    if (kind == "TriggerEnter") gate->SetActive(false);
  };
  Steps(100);
  EXPECT_EQ(log, (Lines{"Ball.TriggerEnter(Gate)", "Gate.TriggerEnter(Ball)"}));

  // The body's handler hides the pickup: the pickup, hidden, hears nothing.
  log.clear();
  Build();
  ball->GetComponent<EventLog>()->onEvent = [&](const std::string& kind, GameObject& other) {
    if (kind == "TriggerEnter") other.SetActive(false);
  };
  Steps(100);
  EXPECT_EQ(log, (Lines{"Ball.TriggerEnter(Gate)"}));

  // A restart zone: sends the body back; it leaves on the next step and comes in again.
  log.clear();
  Build();
  int enters = 0;
  ball->GetComponent<EventLog>()->onEvent = [&](const std::string& kind, GameObject&) {
    if (kind == "TriggerEnter" && ++enters == 1) ball->transform().SetPosition({0, 0, -4});
  };
  Steps(100);
  EXPECT_EQ(log, (Lines{"Ball.TriggerEnter(Gate)", "Gate.TriggerEnter(Ball)", "Ball.TriggerExit(Gate)",
                        "Gate.TriggerExit(Ball)", "Ball.TriggerEnter(Gate)", "Gate.TriggerEnter(Ball)",
                        "Ball.TriggerExit(Gate)", "Gate.TriggerExit(Ball)"}));
}

TEST_F(TriggerTest, HandlersMayDestroyTheTriggerAndSlowTime) {
  Build();
  ball->GetComponent<EventLog>()->onEvent = [&](const std::string& kind, GameObject& other) {
    if (kind != "TriggerEnter") return;
    engine->time().timeScale = 0.3f;
    engine->Destroy(&other);
  };
  Steps(200);
  EXPECT_EQ(log, (Lines{"Ball.TriggerEnter(Gate)", "Gate.TriggerEnter(Ball)"}));
  EXPECT_EQ(engine->activeScene()->Find("Gate"), nullptr);
  EXPECT_GT(ball->transform().position().z, 2.0f);  // the ball went on, in slow motion
}

TEST_F(TriggerTest, MovedTriggerFindsTheBodyAndKinematicBodiesCount) {
  Build({0, 0, 0});
  ball->GetComponent<Rigidbody>()->isKinematic = true;
  gate->transform().SetPosition({0, 0, 50});
  Steps(5);
  EXPECT_TRUE(log.empty());
  gate->transform().SetPosition({0, 0, -4});  // a checkpoint jumping onto the car
  Steps(1);
  EXPECT_EQ(log, (Lines{"Ball.TriggerEnter(Gate)", "Gate.TriggerEnter(Ball)"}));
}

TEST_F(TriggerTest, DisabledReceiversAndInactiveObjectsHearNothing) {
  Build();
  ball->GetComponent<EventLog>()->SetEnabled(false);
  Steps(100);
  EXPECT_EQ(log, (Lines{"Gate.TriggerEnter(Ball)", "Gate.TriggerExit(Ball)"}));  // the gate still hears
  log.clear();
  Build();
  ball->SetActive(false);
  Steps(100);
  EXPECT_TRUE(log.empty());
}

TEST_F(TriggerTest, QueriesLookThroughTriggersUnlessAsked) {
  Build({0, 0, 0});
  Steps(1);
  RaycastHit hit;
  EXPECT_FALSE(physics->Raycast({0, 10, 0}, {0, -1, 0}, hit));
  ASSERT_TRUE(physics->Raycast({0, 10, 0}, {0, -1, 0}, hit, 100, kAllLayers, QueryTriggers::Collide));
  EXPECT_EQ(hit.gameObject(), gate);
  EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
}

// The scripted seam: the same callbacks, in the same order, as the real pass above, on a body
// that never moves; its errors say what is missing.
TEST_F(TriggerTest, ASimulatedEntryRunsTheDispatchOfARealContact) {
  Build({0, 0, 0});
  Steps(1);
  PhysicsSystem* physics = PhysicsSystem::Of(*ball->GetComponent<Rigidbody>());
  ASSERT_NE(physics, nullptr);
  EXPECT_EQ(physics->SimulateTrigger(*ball, *gate, TriggerPhase::Enter), std::nullopt);
  EXPECT_EQ(physics->SimulateTrigger(*ball, *gate, TriggerPhase::Exit), std::nullopt);
  EXPECT_EQ(log, (Lines{"Ball.TriggerEnter(Gate)", "Gate.TriggerEnter(Ball)", "Ball.TriggerExit(Gate)",
                        "Gate.TriggerExit(Ball)"}));

  // A child collider of the body reports through the object holding the Rigidbody, as in play.
  GameObject* bumper = ball->CreateChild("Bumper");
  log.clear();
  EXPECT_EQ(physics->SimulateTrigger(*bumper, *gate, TriggerPhase::Enter), std::nullopt);
  EXPECT_EQ(log, (Lines{"Ball.TriggerEnter(Gate)", "Gate.TriggerEnter(Ball)"}));

  log.clear();
  EXPECT_NE(physics->SimulateTrigger(*gate, *ball, TriggerPhase::Enter), std::nullopt);  // no body, no trigger
  gate->GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_NE(physics->SimulateTrigger(*ball, *gate, TriggerPhase::Enter), std::nullopt);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace cw
