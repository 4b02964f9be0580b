/*
 * Makes a figure out of simple meshes on a tree of named joints, and writes its animations in
 * code. Pose functions fill in joint angles, AddPoses turns timed poses into tracks, and the two
 * animator builders collect those into states. Tracks find their joints by path, so the names
 * given in BuildMannequin and the path table must agree. The walk is shared by both animators.
 */
#include "content/onfoot/mannequin.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation/animator_controller.h"
#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/color_hsv.h"

namespace cw::content {

namespace {
using S = MannequinSizes;

// Indexes both the path table and Pose::angles, so a new joint needs its path at the same position
// in the table.
enum Joint {
  kHipsJ,
  kSpine,
  kHead,
  kUpperArmL,
  kLowerArmL,
  kUpperArmR,
  kLowerArmR,
  kUpperLegL,
  kLowerLegL,
  kUpperLegR,
  kLowerLegR,
  kJointCount
};
// Must spell the part names exactly as BuildMannequin creates them; the limp body's limb table
// repeats the same paths.
constexpr std::array<std::string_view, kJointCount> kPaths = {
    "mixamorig:Hips",
    "mixamorig:Hips/Spine",
    "mixamorig:Hips/Spine/Head",
    "mixamorig:Hips/Spine/UpperArm.L",
    "mixamorig:Hips/Spine/UpperArm.L/LowerArm.L",
    "mixamorig:Hips/Spine/UpperArm.R",
    "mixamorig:Hips/Spine/UpperArm.R/LowerArm.R",
    "mixamorig:Hips/UpperLeg.L",
    "mixamorig:Hips/UpperLeg.L/LowerLeg.L",
    "mixamorig:Hips/UpperLeg.R",
    "mixamorig:Hips/UpperLeg.R/LowerLeg.R",
};

std::shared_ptr<Material> Flat(std::string name, Color c, float smoothness) {
  auto m = std::make_shared<Material>(std::move(name));
  m->SetColor(c);
  m->SetFloat("_Glossiness", smoothness);
  return m;
}

GameObject* Part(GameObject& parent, std::string name, Vec3 at) {
  GameObject* o = parent.CreateChild(std::move(name));
  o->transform().SetLocalPosition(at);
  return o;
}

// The mesh sits on a child of its own, so it can be shifted while the joint's origin stays the
// point the limb turns about.
void Mesh(GameObject& part, std::shared_ptr<cw::Mesh> mesh, std::shared_ptr<Material> material, Vec3 at) {
  GameObject* o = part.CreateChild("Mesh");
  o->transform().SetLocalPosition(at);
  o->AddComponent<MeshFilter>(std::move(mesh));
  o->AddComponent<MeshRenderer>()->SetMaterial(std::move(material));
}

// A pose: every joint's local Euler angles (x swings a limb forward when negative) and the hips' height.
struct Pose {
  std::array<Vec3, kJointCount> angles{};
  // Absolute height above the root, not a change from standing, because the position track
  // replaces the hips' local position.
  float hipsY = S::kHipsHeight;
  Vec3 hipsOffset{};
};

Pose Standing() { return Pose{}; }

// Left leg forward, right leg back, each arm opposite to the leg on its side. Stride(24, 30, 20,
// 15, 3) gives thighs of -24 and 24, knees of 30 and 9, upper arms of 20 and -20, and a spine
// leaning 3 degrees forward. The z of 4 and -4 holds the arms off the body.
Pose Stride(float legSwing, float knee, float armSwing, float elbow, float lean) {
  Pose p;
  p.angles[kUpperLegL] = {-legSwing, 0, 0};
  p.angles[kUpperLegR] = {legSwing, 0, 0};
  p.angles[kLowerLegL] = {knee, 0, 0};
  p.angles[kLowerLegR] = {knee * 0.3f, 0, 0};
  p.angles[kUpperArmL] = {armSwing, 0, 4};
  p.angles[kUpperArmR] = {-armSwing, 0, -4};
  p.angles[kLowerArmL] = {-elbow, 0, 0};
  p.angles[kLowerArmR] = {-elbow, 0, 0};
  p.angles[kSpine] = {lean, 0, 0};
  return p;
}

// Swaps left and right to get the other half of a stride. An upper arm's z points outward with
// opposite signs on the two sides, so it is negated after the swap: 4 and -4 become -4 and 4, then
// 4 and -4 again. Sideways angles of the legs, spine or head are not flipped, so a pose using
// those needs more than this.
Pose Mirror(Pose p) {
  std::swap(p.angles[kUpperLegL], p.angles[kUpperLegR]);
  std::swap(p.angles[kLowerLegL], p.angles[kLowerLegR]);
  std::swap(p.angles[kUpperArmL], p.angles[kUpperArmR]);
  std::swap(p.angles[kLowerArmL], p.angles[kLowerArmR]);
  p.angles[kUpperArmL].z = -p.angles[kUpperArmL].z;
  p.angles[kUpperArmR].z = -p.angles[kUpperArmR].z;
  return p;
}

// The root is near seat level here, not at the feet: with the hips at 0.12 and the shins at -85 +
// 75 = -10 degrees, the lower legs end about 0.42 below the root's origin.
Pose Seated() {
  Pose p;
  p.hipsY = 0.12f;
  p.angles[kUpperLegL] = p.angles[kUpperLegR] = {-85, 0, 0};
  p.angles[kLowerLegL] = p.angles[kLowerLegR] = {75, 0, 0};
  p.angles[kUpperArmL] = {-55, 0, 8};
  p.angles[kUpperArmR] = {-55, 0, -8};
  p.angles[kLowerArmL] = p.angles[kLowerArmR] = {-30, 0, 0};
  p.angles[kSpine] = {-8, 0, 0};
  return p;
}

// Also the base for Rising and for the lying pose. The head's -25 takes back part of the spine's
// 40, so the face tips down by only 15 degrees.
Pose Crouched() {
  Pose p;
  p.hipsY = 0.45f;
  p.angles[kUpperLegL] = p.angles[kUpperLegR] = {-95, 0, 0};
  p.angles[kLowerLegL] = p.angles[kLowerLegR] = {120, 0, 0};
  p.angles[kSpine] = {40, 0, 0};
  p.angles[kHead] = {-25, 0, 0};
  p.angles[kUpperArmL] = {-30, 0, 20};
  p.angles[kUpperArmR] = {-30, 0, -20};
  return p;
}

// Half up: one foot planted, leaning out of the door or getting up.
Pose Rising(float hipsY, float lean) {
  // Arms and head keep their crouched angles. Each knee cancels its thigh (-60 + 60, -20 + 20), so
  // both shins stay upright at whatever hip height is given.
  Pose p = Crouched();
  p.hipsY = hipsY;
  p.angles[kUpperLegL] = {-60, 0, 0};
  p.angles[kLowerLegL] = {60, 0, 0};
  p.angles[kUpperLegR] = {-20, 0, 0};
  p.angles[kLowerLegR] = {20, 0, 0};
  p.angles[kSpine] = {lean, 0, 0};
  return p;
}

// Going from t = 0 to 1 swaps the sides: the upper arms go from -150 and -90 to -90 and -150, the
// thighs from -60 and -20 to -20 and -60, and the spine's roll from 10 to -10.
Pose Tumble(float t) {
  Pose p;
  p.angles[kUpperArmL] = {-150 + 60 * t, 0, 60};
  p.angles[kUpperArmR] = {-90 - 60 * t, 0, -60};
  p.angles[kLowerArmL] = p.angles[kLowerArmR] = {-50, 0, 0};
  p.angles[kUpperLegL] = {-60 + 40 * t, 0, 15};
  p.angles[kUpperLegR] = {-20 - 40 * t, 0, -15};
  p.angles[kLowerLegL] = p.angles[kLowerLegR] = {60, 0, 0};
  p.angles[kSpine] = {30, 0, 10 - 20 * t};
  return p;
}

// Writes a rotation track for every joint, even one that stays at zero, so a limb bent by the
// previous state is brought back. The callers give key times from 0 to 1, whatever the state's
// length in seconds.
void AddPoses(AnimatorState& state, const std::vector<std::pair<float, Pose>>& keys) {
  for (int j = 0; j < kJointCount; ++j) {
    AnimationTrack track{std::string(kPaths[static_cast<size_t>(j)]), AnimatedProperty::LocalEulerAngles, {}};
    for (const auto& [time, pose] : keys) track.keys.push_back({time, pose.angles[static_cast<size_t>(j)]});
    state.tracks.push_back(std::move(track));
  }
  // Only the hips get a position track; the other joints keep the offsets they were built with.
  AnimationTrack hips{std::string(kPaths[kHipsJ]), AnimatedProperty::LocalPosition, {}};
  for (const auto& [time, pose] : keys) hips.keys.push_back({time, pose.hipsOffset + Vec3{0, pose.hipsY, 0}});
  state.tracks.push_back(std::move(hips));
}

// The walk both the walker and the story's figures use: a stride, the legs passing, the other stride.
void AddWalk(AnimatorController& c) {
  const Pose walk = Stride(24, 30, 20, 15, 3);
  Pose walkUp = Standing();
  walkUp.angles[kLowerLegL] = {8, 0, 0};
  walkUp.angles[kLowerLegR] = {8, 0, 0};
  // The body rises 2 cm as the legs pass under it.
  walkUp.hipsY = S::kHipsHeight + 0.02f;
  // The last key repeats the first so the loop closes without a jump. At 1.1 s a loop, the
  // mirrored stride comes at 0.55 s. walkUp is the same on both sides and needs no mirroring.
  AddPoses(c.AddState("Walk", 1.1f, true),
           {{0, walk}, {0.25f, walkUp}, {0.5f, Mirror(walk)}, {0.75f, walkUp}, {1, walk}});
}

}  // namespace

void BuildMannequin(GameObject& root, MannequinLook look) {
  static const auto skin = Flat("Walker/Skin", {0.86f, 0.66f, 0.52f, 1}, 0.25f);
  static const auto trousers = Flat("Walker/Trousers", {0.16f, 0.19f, 0.27f, 1}, 0.15f);
  static const auto shoes = Flat("Walker/Shoes", {0.08f, 0.08f, 0.09f, 1}, 0.4f);
  // Made anew for each figure because it depends on the look; a static one would give all figures
  // the first one's hue.
  const auto shirt = Flat("Walker/Shirt", HsvToRgb(look.shirtHue, 0.7f, 0.85f), 0.2f);
  static const auto hair = Flat("Walker/Hair", {0.18f, 0.11f, 0.07f, 1}, 0.3f);

  // Meshes are built on the first call and shared by all later figures.
  static const auto pelvis = BuildBox({0.32f, 0.2f, 0.2f});
  static const auto torso = BuildBox({0.38f, 0.52f, 0.22f});
  static const auto neck = BuildCylinder(0.05f, 0.1f, 10);
  static const auto head = BuildSphere(0.115f, 16, 10);
  static const auto hairCap = BuildSphere(0.12f, 16, 6);
  static const auto upperArm = BuildCylinder(0.05f, S::kUpperArm, 10);
  // Shorter than the joint length by 0.04: the cylinder ends at -0.26, inside the hand sphere
  // centred at -0.28.
  static const auto lowerArm = BuildCylinder(0.043f, S::kLowerArm - 0.04f, 10);
  static const auto hand = BuildSphere(0.05f, 10, 6);
  static const auto upperLeg = BuildCylinder(0.075f, S::kUpperLeg, 12);
  static const auto lowerLeg = BuildCylinder(0.06f, S::kLowerLeg - 0.06f, 12);
  static const auto foot = BuildBox({0.1f, 0.07f, 0.24f});

  // The hip height follows from the leg: 0.95 - 0.06 - 0.45 - 0.41 to the foot's centre, less
  // 0.035 for half its height, is -0.005, so the soles rest at the root's origin. Changing a leg
  // length means changing kHipsHeight too.
  GameObject* hips = Part(root, std::string(kHips), {0, S::kHipsHeight, 0});
  Mesh(*hips, pelvis, trousers, {0, 0, 0});
  GameObject* spine = Part(*hips, "Spine", {0, 0.08f, 0});
  Mesh(*spine, torso, shirt, {0, 0.27f, 0});
  GameObject* headJoint = Part(*spine, "Head", {0, S::kSpine, 0});
  Mesh(*headJoint, neck, skin, {0, 0.03f, 0});
  Mesh(*headJoint, head, skin, {0, 0.16f, 0.01f});
  Mesh(*headJoint, hairCap, hair, {0, 0.19f, -0.01f});
  // Left is at negative x. The suffix completes the joint names that the animation tracks look
  // for.
  for (float side : {-1.0f, 1.0f}) {
    const std::string s = side < 0 ? "L" : "R";
    GameObject* shoulder = Part(*spine, "UpperArm." + s, {side * S::kShoulderX, S::kSpine - 0.08f, 0});
    // The cylinder is centred on its own origin, so half its length down puts its top at the
    // joint.
    Mesh(*shoulder, upperArm, shirt, {0, -S::kUpperArm * 0.5f, 0});
    GameObject* elbow = Part(*shoulder, "LowerArm." + s, {0, -S::kUpperArm, 0});
    Mesh(*elbow, lowerArm, skin, {0, -(S::kLowerArm - 0.04f) * 0.5f, 0});
    Mesh(*elbow, hand, skin, {0, -S::kLowerArm + 0.02f, 0});
    GameObject* thigh = Part(*hips, "UpperLeg." + s, {side * S::kHipX, -0.06f, 0});
    Mesh(*thigh, upperLeg, trousers, {0, -S::kUpperLeg * 0.5f, 0});
    GameObject* knee = Part(*thigh, "LowerLeg." + s, {0, -S::kUpperLeg, 0});
    Mesh(*knee, lowerLeg, trousers, {0, -(S::kLowerLeg - 0.06f) * 0.5f, 0});
    Mesh(*knee, foot, shoes, {0, -S::kLowerLeg + 0.04f, 0.05f});
  }
}

std::shared_ptr<AnimatorController> WalkerAnimator() {
  auto c = std::make_shared<AnimatorController>("Walker");
  c->AddParameter("Speed", AnimatorParameterType::Float);
  c->AddParameter("Locomotion", AnimatorParameterType::Bool);

  Pose breathe = Standing();
  breathe.angles[kSpine] = {2, 0, 0};
  breathe.angles[kUpperArmL].z = 6;
  breathe.angles[kUpperArmR].z = -6;
  // Also the first or last pose of the car and stand-up states, so they join the idle loop without
  // a jump.
  Pose rest = Standing();
  rest.angles[kUpperArmL].z = 4;
  rest.angles[kUpperArmR].z = -4;
  AddPoses(c->AddState("Idle", 3, true), {{0, rest}, {0.5f, breathe}, {1, rest}});

  AddWalk(*c);

  Pose run = Stride(45, 70, 45, 80, 12);
  run.hipsY = S::kHipsHeight - 0.04f;
  // The left knee bends 90 and the right only 27, so unlike the walk's passing pose this one is
  // mirrored for the second half. The hips move 7 cm between the low and high keys.
  Pose runUp = Stride(0, 90, 0, 80, 12);
  runUp.hipsY = S::kHipsHeight + 0.03f;
  AddPoses(c->AddState("Run", 0.66f, true),
           {{0, run}, {0.25f, runUp}, {0.5f, Mirror(run)}, {0.75f, Mirror(runUp)}, {1, run}});

  // Two equal keys hold the pose still.
  AddPoses(c->AddState("Drive", 2, true), {{0, Seated()}, {1, Seated()}});
  // Getting out: swing the legs out, stand up and step clear (the game's tweens take 1.5 s).
  Pose legsOut = Seated();
  legsOut.angles[kUpperLegL] = {-70, 0, -25};
  legsOut.angles[kUpperLegR] = {-75, 0, -10};
  // In seconds: legs out at 0.3, half up at 0.825, nearly upright at 1.2.
  AddPoses(c->AddState("Exiting Car", 1.5f),
           {{0, Seated()}, {0.2f, legsOut}, {0.55f, Rising(0.7f, 25)}, {0.8f, Rising(0.88f, 8)}, {1, rest}});
  // Ends in the same pose that "Drive" holds, and no transition leaves this state.
  AddPoses(c->AddState("Entering Car", 1.4f),
           {{0, rest}, {0.3f, Rising(0.85f, 12)}, {0.6f, Rising(0.6f, 30)}, {0.8f, legsOut}, {1, Seated()}});
  AddPoses(c->AddState("003", 0.8f, true), {{0, Tumble(0)}, {0.5f, Tumble(1)}, {1, Tumble(0)}});
  Pose lying = Crouched();
  // Pitched well forward with the hips low, the starting point for getting up through the crouch.
  lying.hipsY = 0.25f;
  lying.angles[kSpine] = {75, 0, 0};
  AddPoses(c->AddState("Zombie Stand Up", 2), {{0, lying}, {0.35f, Crouched()}, {0.7f, Rising(0.75f, 20)}, {1, rest}});
  c->SetDefaultState("Idle");

  using Mode = AnimatorConditionMode;
  // A speed of 1.2 leads to Walk, 3 to Run and 0.05 to Idle. These transitions all need
  // Locomotion, so switching it off freezes the choice whatever the speed.
  for (const char* from : {"Idle", "Run"})
    c->AddTransition(from, "Walk")
        .When("Locomotion", Mode::If)
        .When("Speed", Mode::Greater, 0.1f)
        .When("Speed", Mode::Less, 2.5f);
  // Idle can go straight to Run, without passing through Walk.
  for (const char* from : {"Idle", "Walk"})
    c->AddTransition(from, "Run").When("Locomotion", Mode::If).When("Speed", Mode::Greater, 2.5f);
  for (const char* from : {"Walk", "Run"})
    c->AddTransition(from, "Idle").When("Locomotion", Mode::If).When("Speed", Mode::Less, 0.1f);
  // These leave by themselves once played to the end, with no regard to Locomotion or Speed. Both
  // finish in the rest pose.
  for (const char* from : {"Exiting Car", "Zombie Stand Up"}) c->AddTransition(from, "Idle").AfterExitTime(1);
  return c;
}

namespace {
// Talking: the head nods and one or both forearms come up and turn over as the words go.
Pose Gesture(float right, float left, float nod) {
  // The weights run from 0 to 1. The right forearm stays raised even at 0: its upper arm goes from
  // -25 to -45 and its elbow from -60 to -90, while the left arm hangs nearly straight at 0. A nod
  // moves the head from -6 to 4.
  Pose p = Standing();
  p.angles[kUpperArmR] = {-25 - 20 * right, 0, -12};
  p.angles[kLowerArmR] = {-60 - 30 * right, 0, 0};
  p.angles[kUpperArmL] = {-10 - 35 * left, 0, 10 + 8 * left};
  p.angles[kLowerArmL] = {-15 - 60 * left, 0, 0};
  p.angles[kHead] = {-6 + 10 * nod, 0, 0};
  p.angles[kSpine] = {2, 0, 0};
  return p;
}

Pose HappyIdle(float sway) {
  // The sway runs from -1 to 1 and is added with the same sign on both sides, so the arms tilt
  // together instead of spreading: at 1 they are at 9 and -5. This is the one pose that shifts the
  // hips sideways, by 2 cm.
  Pose p = Standing();
  p.angles[kSpine] = {1, 0, 3 * sway};
  p.angles[kHead] = {-4, 6 * sway, 2 * sway};
  p.angles[kUpperArmL] = {4, 0, 7 + 2 * sway};
  p.angles[kUpperArmR] = {4, 0, -7 + 2 * sway};
  p.angles[kLowerArmL] = p.angles[kLowerArmR] = {-12, 0, 0};
  p.angles[kUpperLegL] = {0, 0, 2 * sway};
  p.angles[kUpperLegR] = {0, 0, 2 * sway};
  p.hipsOffset = {0.02f * sway, 0, 0};
  return p;
}
}  // namespace

// Has no parameters and no transitions, so a state changes only when one is played by name.
std::shared_ptr<AnimatorController> StoryAnimator() {
  auto c = std::make_shared<AnimatorController>("StoryFigure");
  AddPoses(c->AddState("Happy Idle", 2.4f, true), {{0, HappyIdle(-1)}, {0.5f, HappyIdle(1)}, {1, HappyIdle(-1)}});
  AddPoses(
      c->AddState("Talk", 1.2f, true),
      {{0, Gesture(0.2f, 0, 0)}, {0.35f, Gesture(1, 0.1f, 1)}, {0.7f, Gesture(0.5f, 0, 0)}, {1, Gesture(0.2f, 0, 0)}});
  // The right hand peaks at 0.3 and the left at 0.6, so the hands take turns.
  AddPoses(c->AddState("Talking (1)", 1.6f, true), {{0, Gesture(0.3f, 0.3f, 0)},
                                                    {0.3f, Gesture(1, 0.6f, 1)},
                                                    {0.6f, Gesture(0.4f, 1, 0.3f)},
                                                    {1, Gesture(0.3f, 0.3f, 0)}});
  AddWalk(*c);
  c->SetDefaultState("Happy Idle");
  return c;
}

}  // namespace cw::content
