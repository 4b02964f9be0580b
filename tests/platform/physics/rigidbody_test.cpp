// Rigid bodies on a triangle-mesh ground: falling, settling, constraints, teleports and forces.
#include <cmath>

#include "physics_fixture.h"

namespace cw {
namespace {

// Steps small scenes of boxes and compares the resulting poses and velocities with figures worked
// out by hand. Each test builds its scene in LoadScene, acts on a body through its Rigidbody or
// its transform, and reads both back after Steps. A step lasts 0.02 s, and most expected values
// follow from that. The last argument of Box is the mass, where 0 gives a static collider without
// a Rigidbody.
class RigidbodyTest : public testing::PhysicsFixture {};

TEST_F(RigidbodyTest, BoxFallsAndSettlesOnMeshGround) {
  GameObject* box = nullptr;
  LoadScene([&](Scene& s) {
    Ground(s);
    box = Box(s, "Box", {0.3f, 5, -0.7f}, {1, 1, 1}, 10);
  });
  auto* rb = box->GetComponent<Rigidbody>();
  Steps(25);  // 0.5 s: falling freely
  // Free fall for 0.5 s gives about -4.9 m/s and a drop of over 1.2 m from y 5, so both limits
  // leave some slack.
  EXPECT_LT(rb->velocity().y, -4.0f);
  EXPECT_LT(box->transform().position().y, 4.0f);
  Steps(200);
  // At rest the centre sits half the box's height above the ground at y 0.
  EXPECT_NEAR(box->transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(rb->velocity().Length(), 0.0f, 0.02f);
  EXPECT_LT(Angle(box->transform().rotation(), Quat::Identity()), 1.0f);
  EXPECT_NEAR(box->transform().position().x, 0.3f, 0.01f);
}

TEST_F(RigidbodyTest, ConstraintsTenKeepXAndZ) {
  GameObject* box = nullptr;
  LoadScene([&](Scene& s) {
    Ground(s);
    // A tilted plank under the box pushes it sideways as it lands.
    GameObject* ramp = Box(s, "Ramp", {0, 1, 0}, {4, 0.2f, 4}, 0);
    ramp->transform().SetRotation(Quat::Euler(25, 0, 20));
    box = Box(s, "Box", {0.2f, 4, 0.4f}, {0.5f, 0.5f, 0.5f}, 5);
    // This value freezes movement along x and z and leaves y free.
    box->GetComponent<Rigidbody>()->constraints = 10;
  });
  auto* rb = box->GetComponent<Rigidbody>();
  Vec3 start = box->transform().position();
  rb->SetVelocity({3, 0, 2});  // frozen axes ignore this too
  for (int i = 0; i < 200; ++i) {
    Steps(1);
    Vec3 p = box->transform().position();
    // Compared exactly, not with a tolerance: neither the ramp's push nor the velocity set above
    // may shift a frozen axis by even a rounding error.
    ASSERT_EQ(p.x, start.x) << "step " << i;
    ASSERT_EQ(p.z, start.z) << "step " << i;
  }
  EXPECT_LT(box->transform().position().y, 3.0f);  // y stays free: it fell onto the ramp
}

TEST_F(RigidbodyTest, SettingTheTransformTeleportsAndKeepsVelocity) {
  GameObject* box = nullptr;
  LoadScene([&](Scene& s) { box = Box(s, "Box", {0, 10, 0}, {1, 1, 1}, 1); });
  auto* rb = box->GetComponent<Rigidbody>();
  rb->useGravity = false;
  rb->SetVelocity({1, 0, 0});
  Steps(10);
  // 1 m/s over 10 steps of 0.02 s.
  EXPECT_NEAR(box->transform().position().x, 0.2f, 1e-4f);
  box->transform().SetPosition({50, 3, 0});
  Steps(1);
  // The step takes over the new position first and then moves the body on by 1 m/s * 0.02 s, hence
  // 50.02 and not 50.
  EXPECT_NEAR(box->transform().position().x, 50.02f, 1e-4f);
  EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-5f);
}

TEST_F(RigidbodyTest, RigidbodyAddedAtRunTimeTakesOverStaticCollider) {
  GameObject* prop = nullptr;
  LoadScene([&](Scene& s) {
    Ground(s);
    prop = Box(s, "Prop", {0, 2, 0}, {1, 1, 1}, 0);
  });
  Steps(10);
  EXPECT_EQ(prop->transform().position().y, 2.0f);  // static: hangs in the air
  // Counted while the prop is still static, to show below that the total stays the same once it
  // has a Rigidbody.
  int bodies = physics->BodyCount();
  prop->AddComponent<Rigidbody>()->mass = 3;
  Steps(100);
  EXPECT_NEAR(prop->transform().position().y, 0.5f, 0.02f);
  EXPECT_EQ(physics->BodyCount(), bodies);  // the static body made way for the new one
}

TEST_F(RigidbodyTest, ForceModes) {
  GameObject* box = nullptr;
  LoadScene([&](Scene& s) { box = Box(s, "Box", {0, 10, 0}, {1, 1, 1}, 4); });
  auto* rb = box->GetComponent<Rigidbody>();
  rb->useGravity = false;
  rb->angularDrag = 0;
  struct Case {
    ForceMode mode;
    float push;
    float expected;  // m/s after one step
  };
  // With mass 4 and a 0.02 s step the results are 0.5, 2, 2.5 and 3 m/s. Force divides by the mass
  // and multiplies by the step, Acceleration leaves out the mass, Impulse leaves out the step, and
  // VelocityChange leaves out both.
  const Case cases[] = {
      {ForceMode::Force, 100, 100 / 4.0f * 0.02f},
      {ForceMode::Acceleration, 100, 100 * 0.02f},
      {ForceMode::Impulse, 10, 10 / 4.0f},
      {ForceMode::VelocityChange, 3, 3},
  };
  for (const Case& c : cases) {
    // Clears the speed left by the previous case, which would otherwise add to this one.
    rb->SetVelocity({});
    rb->AddForce({c.push, 0, 0}, c.mode);
    Steps(1);
    EXPECT_NEAR(rb->velocity().x, c.expected, 1e-4f) << int(c.mode);
  }
}

TEST_F(RigidbodyTest, ExplosionFallsOffWithDistance) {
  GameObject* near = nullptr;
  GameObject* far = nullptr;
  GameObject* outside = nullptr;
  LoadScene([&](Scene& s) {
    near = Box(s, "Near", {10, 0, 0}, {1, 1, 1}, 1000);
    far = Box(s, "Far", {0, 0, 75}, {1, 1, 1}, 1000);
    outside = Box(s, "Outside", {0, 0, -120}, {1, 1, 1}, 1000);
  });
  for (GameObject* o : {near, far, outside}) {
    // Without gravity the explosion is the only thing acting, so the box beyond the radius can be
    // compared with exactly zero.
    o->GetComponent<Rigidbody>()->useGravity = false;
    o->GetComponent<Rigidbody>()->AddExplosionForce(1000000, {0, 0, 0}, 100);
  }
  Steps(1);
  // 1e6 N for one step on 1000 kg is 20 m/s at the centre, falling linearly to the radius.
  EXPECT_NEAR(near->GetComponent<Rigidbody>()->velocity().x, 20 * 0.9f, 0.01f);
  // 75 m out of 100 leaves a quarter of the force, 5 m/s. The distance is taken to the box's
  // centre: measured to its near face at 74.5 it would give 5.1, outside the tolerance.
  EXPECT_NEAR(far->GetComponent<Rigidbody>()->velocity().z, 20 * 0.25f, 0.01f);
  EXPECT_EQ(outside->GetComponent<Rigidbody>()->velocity(), Vec3{});
}

TEST_F(RigidbodyTest, KinematicMovePositionPushesDynamicBodies) {
  GameObject* pusher = nullptr;
  GameObject* box = nullptr;
  LoadScene([&](Scene& s) {
    Ground(s);
    pusher = Box(s, "Pusher", {-3, 1, 0}, {1, 2, 3}, 1);
    pusher->GetComponent<Rigidbody>()->isKinematic = true;
    box = Box(s, "Box", {0, 0.5f, 0}, {1, 1, 1}, 1);
  });
  Steps(20);
  auto* kin = pusher->GetComponent<Rigidbody>();
  for (int i = 0; i < 100; ++i) {
    // The target is worked out afresh from the current position before each step; 100 moves of
    // 0.04 m carry the pusher from x -3 to 1.
    kin->MovePosition(kin->position() + Vec3{0.04f, 0, 0});  // 2 m/s
    Steps(1);
  }
  EXPECT_NEAR(pusher->transform().position().x, 1.0f, 1e-3f);
  // The pusher's front face ends at x 1.5, well past where the box started, so the box must have
  // been shoved along.
  EXPECT_GT(box->transform().position().x, 1.4f);
}

TEST_F(RigidbodyTest, NestedBodiesWriteBackParentsFirst) {
  GameObject* parent = nullptr;
  GameObject* child = nullptr;
  LoadScene([&](Scene& s) {
    Ground(s);
    parent = Box(s, "Parent", {0, 3, 0}, {1, 1, 1}, 5);
    child = parent->CreateChild("Limb");
    child->transform().SetLocalPosition({3, 1, 0});
    child->AddComponent<BoxCollider>();
    // Its own Rigidbody makes the limb a separate body, although its transform still hangs under
    // the parent's.
    child->AddComponent<Rigidbody>()->mass = 1;
  });
  Steps(20);  // falling side by side: the limb must not pick up its parent's move as well
  EXPECT_NEAR(child->transform().position().y - parent->transform().position().y, 1.0f, 1e-3f);
  Steps(130);
  EXPECT_NEAR(parent->transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(child->transform().position().y, 0.5f, 0.02f);
  // Each body lands on its own: the limb keeps its x of 3 and comes down to the ground, no longer
  // 1 m above its parent.
  EXPECT_NEAR(child->transform().position().x, 3.0f, 0.02f);
}

TEST_F(RigidbodyTest, HiddenBodyLeavesAndComesBack) {
  GameObject* box = nullptr;
  GameObject* probe = nullptr;
  LoadScene([&](Scene& s) {
    box = Box(s, "Box", {0, 0, 0}, {1, 1, 1}, 1);
    probe = s.CreateObject("Probe");
  });
  box->GetComponent<Rigidbody>()->useGravity = false;
  Steps(1);
  RaycastHit hit;
  EXPECT_TRUE(physics->Raycast({0, 5, 0}, {0, -1, 0}, hit));
  box->SetActive(false);
  // No step lies between hiding the box and this ray, so the body must leave at once; it returns
  // just as promptly below. The scene has no ground, so nothing else can be hit.
  EXPECT_FALSE(physics->Raycast({0, 5, 0}, {0, -1, 0}, hit));
  box->SetActive(true);
  EXPECT_TRUE(physics->Raycast({0, 5, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.gameObject(), box);
}

}  // namespace
}  // namespace cw
