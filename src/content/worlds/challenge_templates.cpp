/*
 * Turns a ChallengePlan into object trees: a start with trigger volumes, event values and a gate
 * model, or a layout with checkpoints and, for some kinds, a course or score boxes. The registered
 * templates work out their plan from the road graph when their builder runs; BuildStarter and
 * BuildLayout take a finished plan and go through the same two functions. A start's root is moved
 * to the placement pose, while a layout's root stays at its default pose.
 */
#include "content/worlds/challenge_templates.h"

#include <string>

#include "content/worlds/world_layers.h"
#include "content/worlds/world_palette.h"
#include "content/worlds/world_pieces.h"
#include "game/driving/check_point_keeper.h"
#include "game/driving/event_icon_spawner.h"
#include "game/driving/event_properties.h"
#include "game/driving/interactive_trigger.h"
#include "game/driving/speed_camera_keeper.h"
#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision_mesh.h"
#include "platform/physics/mesh_collider.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources/resources.h"

namespace cw::content {

namespace {

const WorldPalette& Palette() {
  static const WorldPalette palette = WorldPalette::Make();
  return palette;
}

// The pose is local to the parent. Gate parts count from the placement point, but course pieces
// and score boxes pass plan coordinates, which works only because their parents stay at the
// default pose.
GameObject* Drawn(GameObject* parent, const std::string& name, std::shared_ptr<Mesh> mesh,
                  std::shared_ptr<Material> material, Vec3 at = {}, Quat rotation = {}) {
  GameObject* o = parent->CreateChild(name);
  o->transform().SetLocalPosition(at);
  o->transform().SetLocalRotation(rotation);
  o->AddComponent<MeshFilter>(std::move(mesh));
  o->AddComponent<MeshRenderer>()->SetMaterial(std::move(material));
  return o;
}

BoxCollider* TriggerBox(GameObject* o, Vec3 center, Vec3 size) {
  o->SetLayer(kTriggersLayer);
  auto* box = o->AddComponent<BoxCollider>();
  box->isTrigger = true;
  box->center = center;
  box->size = size;
  return box;
}

std::string RootName(const ChallengeKind& kind, int index) {
  return std::string(kind.type) + "Start" + std::to_string(index);
}

void AddGateModel(GameObject* root, const ChallengeKind& kind, float width) {
  const WorldPalette& p = Palette();
  GameObject* model = root->CreateChild("Model");
  if (kind.type == kSpeedCamera.type) {
    // A pole at the kerb with the camera box looking back down the road.
    Vec3 side{width / 2 + 1, 0, -4};
    Drawn(model, "Pole", BuildCylinder(0.15f, 5, 10), p.lampPost, side + Vec3{0, 2.5f, 0});
    Drawn(model, "Camera", BuildBox({0.7f, 0.6f, 1.1f}), p.rampYellow, side + Vec3{0, 5.1f, 0},
          Quat::Euler(15, 180, 0));
    // The camera box is 1.1 m deep, so its face is 0.55 m from its middle; 0.58 puts the lens just
    // in front of that face.
    Drawn(model, "Lens", BuildCylinder(0.2f, 0.1f, 12), p.lampPost, side + Vec3{0, 5.0f, -0.58f},
          Quat::Euler(90, 0, 0));
    return;
  }
  // A start gate over the road behind the placement point, with a banner in the kind's colour.
  std::shared_ptr<Material> banner = kind.type == kTimeTrial.type      ? p.checkpoint
                                     : kind.type == kParkour.type      ? p.rampYellow
                                     : kind.type == kDriftExtreme.type ? p.gravity
                                                                       : p.barrier;
  // s is −1 and then 1, so on a 12 m road the posts stand at x = −6 and 6. At z = −6 they share
  // the middle of the box that Starter gives Trigger, and the start line at −3 lies just past that
  // box's end at −3.5.
  for (float s : {-1.0f, 1.0f})
    Drawn(model, s < 0 ? "PostLeft" : "PostRight", BuildCylinder(0.25f, 6, 10), p.lampPost, {s * width / 2, 3, -6});
  Drawn(model, "Banner", BuildBox({width, 1.2f, 0.2f}), banner, {0, 6.2f, -6});
  Drawn(model, "StartLine", FlatStrip(0.6f, width - 1), p.marking, {0, 0.02f, -3});
}

std::unique_ptr<GameObject> Starter(const ChallengeKind& kind, int index, int level, const ChallengePlan& plan,
                                    float roadWidth) {
  auto root = std::make_unique<GameObject>(RootName(kind, index));
  root->transform().SetPositionAndRotation(plan.start.position, plan.start.rotation);
  bool camera = kind.type == kSpeedCamera.type;

  GameObject* trigger = root->CreateChild("Trigger");
  trigger->SetTag(camera ? "speedCamera" : "event");
  // The placement point is the trigger's origin, 6 m ahead of its box: a car put there after a
  // cancelled offer stands outside it.
  TriggerBox(trigger, {0, 2, -6}, {roadWidth, 4, 5});
  auto* e = trigger->AddComponent<game::EventProperties>();
  e->eventType = std::string(kind.type);
  e->eventNo = std::to_string(index);
  e->eventName = std::string(kind.type);
  e->time = plan.values.time;
  e->winCash = plan.values.winCash;
  e->loseCash = plan.values.loseCash;
  e->cashReward = plan.values.winCash;
  e->cupReward = plan.values.cupReward;
  e->requiredPointsToComplete = plan.values.requiredPointsToComplete;
  e->driftCheckpointMode = plan.values.driftCheckpointMode;
  e->lap = plan.values.lap;
  trigger->AddComponent<game::EventIconSpawner>()->iconNameToSpawn = std::string(kind.type) + "Icon";
  if (camera) {
    trigger->AddComponent<game::SpeedCameraKeeper>()->requiredSpeed = plan.values.requiredSpeed;
    // Child 0: its rotation is the view of the capture shot (looking back along the road).
    GameObject* rotator = trigger->CreateChild("IconRotator");
    rotator->transform().SetLocalPosition({roadWidth / 2 + 1, 5, -4});
    rotator->transform().SetLocalRotation(Quat::Euler(0, 180, 0));
  }
  GameObject* info = root->CreateChild("InfoTrigger");
  info->SetTag("eventInfoTrigger");
  // This box covers z −41 to −11 and the one on Trigger −8.5 to −3.5, so on the way in along +z
  // the info volume comes first, with a 2.5 m gap between the two.
  TriggerBox(info, {0, 2, -26}, {roadWidth + 2, 4, 30});
  AddGateModel(root.get(), kind, roadWidth);
  (void)level;
  return root;
}

// Checkpoints keep the plan's order, both in their numbers and in the keeper's list. The list
// refers to children of this same root, so it belongs to this one tree.
void AddCheckpoints(GameObject* root, const ChallengePlan& plan) {
  auto* keeper = root->AddComponent<game::CheckPointKeeper>();
  int k = 0;
  for (const Pose& p : plan.checkpoints) {
    GameObject* c = root->CreateChild("Checkpoint" + std::to_string(k++));
    c->transform().SetPositionAndRotation(p.position, p.rotation);
    keeper->checkpoints.push_back(c);
  }
}

// The parkour course: a ramp, then a deck under each checkpoint, and a "fallen off" volume
// under the decks that offers the way back.
void AddParkourCourse(GameObject* root, const ChallengePlan& plan) {
  const WorldPalette& p = Palette();
  GameObject* course = root->CreateChild("Course");
  Vec3 ahead = plan.start.rotation * Vec3{0, 0, 1};
  Vec3 base = plan.start.position;
  base.y -= 0.1f;
  auto ramp = BuildWedge({8, 6, 30}, "ParkourRamp");
  GameObject* r = Drawn(course, "Ramp", ramp, p.rampRed, base + ahead * 30 + Vec3{0, 3, 0}, plan.start.rotation);
  // The collider is built from the drawn mesh's own vertices and indices, so what is driven on
  // matches what is seen. That is why ramp is copied into Drawn above, not moved.
  r->AddComponent<MeshCollider>()->mesh =
      std::make_shared<CollisionMesh>("ParkourRamp", ramp->vertices(), ramp->indices());
  int k = 0;
  for (const Pose& c : plan.checkpoints) {
    Vec3 deckSize{8, 0.6f, 24};
    // The deck is 0.6 m thick and centred 0.3 m below the checkpoint, which puts its top at the
    // checkpoint's height.
    GameObject* deck = Drawn(course, "Deck" + std::to_string(k++), BuildBox(deckSize), p.rampBlue,
                             c.position - Vec3{0, 0.3f, 0}, c.rotation);
    deck->AddComponent<BoxCollider>()->size = deckSize;
  }
  GameObject* fall = root->CreateChild("FallZone");
  fall->SetTag("interactiveTrigger");
  // The volume runs from 40 m ahead of the start to the end of the route: a routeLength of 240
  // gives a box 200 m long centred at 140. It is one straight box along the start's heading and
  // needs a route longer than 40 m.
  float length = plan.routeLength - 40;
  fall->transform().SetPositionAndRotation(base + ahead * (40 + length / 2), plan.start.rotation);
  TriggerBox(fall, {0, 1, 0}, {16, 2, length});
  auto* t = fall->AddComponent<game::InteractiveTrigger>();
  t->voidEnterName = "ActivateReturnParkourAdvisor";
  t->voidExitName = "DisableReturnParkourAdvisor";
}

// Score boxes of a smash show around its first checkpoint: green ones add, red ones take away.
void AddSmashBoxes(GameObject* root, const ChallengePlan& plan, int level) {
  const WorldPalette& p = Palette();
  // The plan of a smash show must hold at least one checkpoint, since front() on an empty list is
  // undefined.
  Vec3 centre = plan.checkpoints.front().position;
  // Level 0 gives 14 + 5 = 19 boxes, level 4 gives 34 + 5 = 39. k runs on through both sorts, so
  // the bad boxes take the last numbers, from AntiBox14 at level 0, and lie on the outside of the
  // spiral.
  int points = 14 + 5 * level, anti = 5;
  for (int k = 0; k < points + anti; ++k) {
    bool bad = k >= points;
    float a = static_cast<float>(k) * 2.399f;  // golden angle: spread without clumps
    float radius = 10 + 3.2f * std::sqrt(static_cast<float>(k));
    Vec3 at = centre + Vec3{std::cos(a) * radius, 0.6f, std::sin(a) * radius};
    GameObject* box = Drawn(root, (bad ? "AntiBox" : "PointBox") + std::to_string(k), BuildBox({1.2f, 1.2f, 1.2f}),
                            bad ? p.barrier : p.checkpoint, at);
    box->SetTag(bad ? "antibox" : "pointbox");
    TriggerBox(box, {}, {1.4f, 1.4f, 1.4f});
  }
}

std::unique_ptr<GameObject> Layout(const ChallengeKind& kind, int index, int level, const ChallengePlan& plan,
                                   bool buildParkourCourse = true) {
  auto root = std::make_unique<GameObject>(std::to_string(index) + "_" + std::string(kind.type));
  AddCheckpoints(root.get(), plan);
  if (kind.type == kParkour.type && buildParkourCourse) AddParkourCourse(root.get(), plan);
  if (kind.type == kStreetShow.type) AddSmashBoxes(root.get(), plan, level);
  return root;
}

}  // namespace

void RegisterFreeroamChallenges(Engine& engine, std::shared_ptr<const RoadGraph> graph) {
  Resources& r = engine.resources();
  for (const ChallengeKind& kind : kChallengeKinds)
    for (int level = 0; level <= kMaxChallengeLevel; ++level)
      for (int i = 0; i < kind.count; ++i) {
        // The builders run after this loop has ended, so they hold a pointer to the catalogue
        // entry, not to the loop variable. Their copy of the graph's shared_ptr keeps the road
        // graph alive for them.
        const ChallengeKind* k = &kind;
        // StarterPath takes the level before the index, while FreeroamChallenge and Starter take
        // the index first; both are ints, so the compiler does not catch a swap.
        r.RegisterTemplate(
            StarterPath(kind, level, i),
            [graph, k, level, i] {
              ChallengePlan plan = FreeroamChallenge(*graph, *k, i, level);
              int road = graph->NearestNode(plan.start.position);
              // The start spans the widest road at its nearest node, but at least 12 m: where
              // roads of 12 and 14 m meet, the result is 14.
              float width = 12;
              for (int rd : graph->RoadsAt(road)) width = std::max(width, graph->road(rd).width);
              return Starter(*k, i, level, plan, width);
            },
            Resources::TemplateNaming::KeepBuilderName);
        if (kind.layoutFolder.empty()) continue;
        r.RegisterTemplate(LayoutPath(kind, level, i), [graph, k, level, i] {
          return Layout(*k, i, level, FreeroamChallenge(*graph, *k, i, level));
        });
      }
}

std::unique_ptr<GameObject> BuildStarter(const ChallengeKind& kind, int index, int level, const ChallengePlan& plan,
                                         float roadWidth) {
  return Starter(kind, index, level, plan, roadWidth);
}

// Passing false for buildParkourCourse drops the ramp, decks and fall volume but still makes the
// checkpoints, so the plan has to fit the course the world brings itself.
std::unique_ptr<GameObject> BuildLayout(const ChallengeKind& kind, int index, int level, const ChallengePlan& plan,
                                        bool buildParkourCourse) {
  return Layout(kind, index, level, plan, buildParkourCourse);
}

}  // namespace cw::content
