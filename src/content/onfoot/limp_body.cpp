/*
 * Turns the mannequin into a ragdoll: it builds the ordinary figure, then adds a body, a collider
 * and a joint to the parts it finds by path. The hips carry the free root body, and the other
 * parts hang on their parent's body in a chain. The build function is registered with the
 * resources, and callers get the loaded template.
 */
#include "content/onfoot/limp_body.h"

#include <memory>
#include <string>

#include "content/onfoot/mannequin.h"
#include "game/onfoot/walker.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/resources/resources.h"

namespace cw::content {

namespace {
constexpr const char* kPath = "OnFoot/PlayerRagdoll";
using S = MannequinSizes;

// One part of the figure: its mass, its capsule (down the limb from the joint) and the joint's
// swing and twist limits to its parent part.
struct LimbDef {
  const char* path;
  float mass;
  float length;  // m of capsule down from the joint (0: a box)
  float radius;
  float swing, twist;  // degrees
};
// A parent must stand before its children, because the joint looks up a parent body that has to
// exist already. With 12 for the hips the masses add up to 69, close to the walker's 70.
constexpr LimbDef kLimbs[] = {
    {"mixamorig:Hips/Spine", 20, S::kSpine, 0.15f, 25, 20},
    {"mixamorig:Hips/Spine/Head", 5, 0.3f, 0.11f, 40, 35},
    {"mixamorig:Hips/Spine/UpperArm.L", 2.5f, S::kUpperArm, 0.055f, 80, 40},
    {"mixamorig:Hips/Spine/UpperArm.L/LowerArm.L", 1.5f, S::kLowerArm, 0.05f, 70, 10},
    {"mixamorig:Hips/Spine/UpperArm.R", 2.5f, S::kUpperArm, 0.055f, 80, 40},
    {"mixamorig:Hips/Spine/UpperArm.R/LowerArm.R", 1.5f, S::kLowerArm, 0.05f, 70, 10},
    {"mixamorig:Hips/UpperLeg.L", 8, S::kUpperLeg, 0.08f, 55, 15},
    {"mixamorig:Hips/UpperLeg.L/LowerLeg.L", 4, S::kLowerLeg, 0.065f, 65, 5},
    {"mixamorig:Hips/UpperLeg.R", 8, S::kUpperLeg, 0.08f, 55, 15},
    {"mixamorig:Hips/UpperLeg.R/LowerLeg.R", 4, S::kLowerLeg, 0.065f, 65, 5},
};

Rigidbody* AddBody(GameObject& part, float mass) {
  part.SetLayer(game::Walker::kLayer);
  auto* body = part.AddComponent<Rigidbody>();
  body->mass = mass;
  body->drag = 0.05f;
  body->angularDrag = 0.8f;
  return body;
}

std::unique_ptr<GameObject> BuildLimpBody() {
  auto root = std::make_unique<GameObject>("PlayerRagdoll");
  root->SetLayer(game::Walker::kLayer);
  // The joints must exist before the path lookups below.
  BuildMannequin(*root);
  Transform* hipsT = root->transform().Find(kHips);
  GameObject& hips = hipsT->gameObject();
  AddBody(hips, 12);
  hips.AddComponent<BoxCollider>()->size = {0.32f, 0.22f, 0.22f};
  for (const LimbDef& limb : kLimbs) {
    Transform* t = root->transform().Find(limb.path);
    if (!t) continue;
    GameObject& part = t->gameObject();
    AddBody(part, limb.mass);
    auto* capsule = part.AddComponent<CapsuleCollider>();
    capsule->radius = limb.radius;
    capsule->height = limb.length;
    // The spine and the head rise from their joint; limbs hang from it.
    const bool rises = part.name() == "Spine" || part.name() == "Head";
    // The collider is centred halfway along the part: an upper arm of 0.3 gets y = -0.15, the
    // spine of 0.55 gets +0.275.
    capsule->center = {0, (rises ? 0.5f : -0.5f) * limb.length, 0};
    auto* joint = part.AddComponent<ConfigurableJoint>();
    // For a lower arm this is the upper arm's body, for the spine the hips' body.
    joint->connectedBody = t->parent()->gameObject().GetComponent<Rigidbody>();
    // The twist axis runs along the limb, so the twist limit restricts turning about its length
    // and the swing limit its bending.
    joint->axis = {0, 1, 0};
    joint->secondaryAxis = {1, 0, 0};
    joint->swingLimit = limb.swing;
    joint->twistLimit = limb.twist;
    joint->simulate = true;
  }
  return root;
}
}  // namespace

GameObject* LimpBodyTemplate(Engine& engine) {
  Resources& r = engine.resources();
  // The check keeps later calls from registering the same path again.
  if (!r.Exists(kPath)) r.RegisterTemplate(kPath, BuildLimpBody);
  return r.Load(kPath);
}

}  // namespace cw::content
