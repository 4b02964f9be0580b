// What the car shows: visible wheels and calipers, crashes, dents and repair.
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "vehicle_world.h"

namespace cw {
namespace {

// Checks what a driven or crashed car shows and plays: wheel and caliper poses, dents and repair,
// skid events and engine sound. BuildWorld takes a callback that adds optional parts such as
// calipers, a nose mesh or audio sources to the controller while the car is built. Tests then set
// pedal inputs and drive, or hand a made-up collision directly to the controller. Visuals and
// repairs are handled on frames, so a frame is run before they are read.
class VehicleBody : public testing::VehicleWorld {};

// The velocity and the normal are along world z, so this is a frontal hit only while the car faces
// +z.
Collision HitFromFront(float speed, Vec3 point) {
  Collision c;
  c.relativeVelocity = {0, 0, -speed};
  c.contacts.push_back({point, {0, 0, -1}, 0});
  return c;
}

TEST_F(VehicleBody, VisibleWheelsFollowTheCollidersAndCalipersDoNotSpin) {
  BuildWorld([](VehicleController& c) {
    for (VehicleWheel& w : c.wheels) {
      GameObject* caliper = c.gameObject().CreateChild("Caliper");
      w.caliper = caliper;
      w.handleCaliper = true;
    }
  });
  vc->steerInput = 0.5f;
  vc->gasInput = 1;
  Drive(1.5f);
  Frames(1);  // a frame updates the visuals after the last step
  for (VehicleWheel& w : vc->wheels) {
    Vec3 p;
    Quat r;
    // The collider's pose is the reference: the visual wheel must match its position and rotation,
    // the caliper only its position.
    w.collider->GetWorldPose(p, r);
    EXPECT_LT(Distance(w.visual->position(), p), 1e-4f);
    EXPECT_LT(Angle(w.visual->rotation(), r), 0.1f);
    EXPECT_LT(Distance(w.caliper->transform().position(), p), 1e-4f);
    // The caliper turns with the steering only: its forward stays level with the car.
    Vec3 caliperForward = w.caliper->transform().forward();
    Vec3 carUp = car->transform().up();
    // If the caliper took on the wheel's spin, its forward would tip up and down and this product
    // would leave 0.
    EXPECT_NEAR(Dot(caliperForward, carUp), 0, 1e-3f);
  }
  float steer = vc->wheels[0].collider->steerAngle;
  // Turned into the car's own space, so the car's heading after the bend drops out and only the
  // steering angle remains.
  Vec3 f = car->transform().InverseTransformDirection(vc->wheels[0].caliper->transform().forward());
  EXPECT_NEAR(std::atan2(f.x, f.z) * kRad2Deg, steer, 0.05f);
  // The rear caliper keeps facing ahead although the wheel has turned many times.
  Vec3 rear = car->transform().InverseTransformDirection(vc->wheels[2].caliper->transform().forward());
  EXPECT_NEAR(rear.z, 1, 1e-3f);
}

TEST_F(VehicleBody, ImpactsDamageDentAndRepairRestoresTheSharedMesh) {
  // A nose with enough vertices to dent: a sphere whose front pole sits at z 2.2.
  auto shared = BuildSphere(1.2f, 24, 16, "Nose");
  // The sphere's radius is 1.2, so moving it 1.0 forward puts its front pole at z 2.2 and height
  // 0.85, the point the hits are aimed at.
  std::vector<Vec3> moved = shared->vertices();
  for (Vec3& v : moved) v += Vec3{0, 0.85f, 1.0f};
  shared->SetVertices(moved);
  // Copied after the move, since this is the shape the shared mesh must still have once the car is
  // dented.
  std::vector<Vec3> pristine = shared->vertices();
  BuildWorld([&](VehicleController& c) { c.chassis->AddComponent<MeshFilter>(shared); });
  int crashes = 0;
  float lastSpeed = 0;
  vc->onCrash = [&](float speed, Vec3) {
    ++crashes;
    lastSpeed = speed;
  };
  Vec3 nose = car->transform().TransformPoint({0, 0.85f, 2.2f});

  // A closing speed of 2 is below what counts as a crash: no callback and no damage.
  vc->OnCollisionEnter(HitFromFront(2, nose));  // a nudge
  EXPECT_EQ(crashes, 0);
  EXPECT_FLOAT_EQ(vc->Damage(), 0);

  vc->OnCollisionEnter(HitFromFront(14, nose));
  EXPECT_EQ(crashes, 1);
  EXPECT_FLOAT_EQ(lastSpeed, 14);
  EXPECT_GT(vc->Damage(), 0.2f);
  auto* filter = vc->chassis->GetComponent<MeshFilter>();
  // Other cars could use the same mesh, so a dent must go into a copy and leave the shared
  // vertices untouched.
  ASSERT_NE(filter->sharedMesh, shared);  // a private copy took the dent
  EXPECT_EQ(shared->vertices(), pristine);
  float nearestZ = -1e9f;
  // Keeps the largest z, the foremost vertex. It was 2.2 before the hit, so anything less means
  // the nose was pushed in.
  for (Vec3 v : filter->sharedMesh->vertices()) nearestZ = std::max(nearestZ, v.z);
  EXPECT_LT(nearestZ, 2.2f);

  for (int i = 0; i < 10; ++i) vc->OnCollisionEnter(HitFromFront(40, nose));
  // Damage stops at 1 however many hard hits follow.
  EXPECT_FLOAT_EQ(vc->Damage(), 1);

  // A request flag: the next frame does the repair and clears it, and the filter points at the
  // original shared mesh again.
  vc->repairNow = true;
  Frames(1);
  EXPECT_FALSE(vc->repairNow);
  EXPECT_FLOAT_EQ(vc->Damage(), 0);
  EXPECT_EQ(filter->sharedMesh, shared);
}

TEST_F(VehicleBody, DrivingIntoAWallIsACrash) {
  int crashes = 0;
  BuildWorld();
  vc->onCrash = [&](float, Vec3) { ++crashes; };
  GameObject* wall = engine->activeScene()->CreateObject("Wall");
  // The wall stands 25 ahead and is 20 wide, so a car going straight cannot miss it. Here the
  // physics reports the hit instead of a hand-made collision.
  wall->transform().SetPosition(body->position() + Vec3{0, 1, 25});
  wall->AddComponent<BoxCollider>()->size = {20, 3, 1};
  vc->gasInput = 1;
  Drive(5);
  EXPECT_GE(crashes, 1);
  EXPECT_GT(vc->Damage(), 0);
  EXPECT_GT(vc->CrashCount(), 0);
}

TEST_F(VehicleBody, SkidEventsFollowTheSlide) {
  std::vector<bool> events;
  BuildWorld();
  vc->onSkid = [&](bool s) { events.push_back(s); };
  ASSERT_GT(GasUntil(80), 0);
  // Wheelspin at the start may raise events, but by 80 the last one must say that the skid is
  // over.
  EXPECT_TRUE(events.empty() || !events.back());
  vc->gasInput = 0;
  vc->brakeInput = 1;  // locks the wheels (no ABS)
  Drive(0.5f);
  EXPECT_TRUE(vc->IsSkidding());
  EXPECT_GT(vc->SkidVolume(), 0.2f);
  BrakeToStop();
  Drive(0.5f);
  EXPECT_FALSE(vc->IsSkidding());
  // The volume has to reach exactly 0 once the car stands still.
  EXPECT_FLOAT_EQ(vc->SkidVolume(), 0);
  ASSERT_GE(events.size(), 2u);
  // Only the last two events are checked, start then end, because earlier skids while accelerating
  // are allowed.
  EXPECT_TRUE(events[events.size() - 2]);
  EXPECT_FALSE(events.back());
}

TEST_F(VehicleBody, EngineSoundFollowsRevsAndPedal) {
  BuildWorld([](VehicleController& c) {
    c.engineSound = c.gameObject().CreateChild("Engine")->AddComponent<AudioSource>();
    c.skidSound = c.gameObject().CreateChild("Skid")->AddComponent<AudioSource>();
  });
  Frames(1);
  // Taken after one frame without gas, as the baseline that the driven values are compared with.
  float idlePitch = vc->EngineSoundPitch();
  float idleVolume = vc->EngineSoundVolume();
  EXPECT_NEAR(idlePitch, vc->minEngineSoundPitch, 0.05f);
  vc->gasInput = 1;
  Drive(1.5f);
  EXPECT_GT(vc->EngineSoundPitch(), idlePitch + 0.2f);
  EXPECT_LE(vc->EngineSoundPitch(), vc->maxEngineSoundPitch);
  EXPECT_GT(vc->EngineSoundVolume(), idleVolume);
  EXPECT_LE(vc->EngineSoundVolume(), vc->maxEngineSoundVolume);
  // The computed values must also arrive at the audio sources, which are what is heard.
  EXPECT_FLOAT_EQ(vc->engineSound->pitch, vc->EngineSoundPitch());
  EXPECT_FLOAT_EQ(vc->engineSound->volume, vc->EngineSoundVolume());
  EXPECT_FLOAT_EQ(vc->skidSound->volume, vc->SkidVolume());
}

}  // namespace
}  // namespace cw
