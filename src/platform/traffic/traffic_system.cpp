/*
 * Runs a pool of cars along the lanes of a road network, one FixedUpdate at a time. A step finds
 * the observer, sorts the driving cars into per-lane lists, advances each car and then poses or
 * recycles it, and ends by trying to spawn one more. Sorting comes first because the gap to the
 * car ahead and the right to ask for a junction are read from those lists. Lane lists, junction
 * holders and the wreck list all name a car by its index in cars_, so the pool must keep its order
 * once built.
 */
#include "platform/traffic/traffic_system.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/inspector.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/layer_mask.h"
#include "platform/traffic/traffic_car.h"

namespace cw {

namespace {

// Means nothing is in the way. The gap methods return it, and the player, obstacle and junction
// checks in Advance skip it.
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr int kSpawnTries = 4;              // lane points tried per step while the pool has room
constexpr float kSpawnSpacing = 15;         // m of free lane around a spawn point
constexpr float kHeldJunctionPatience = 3;  // s a car stopped past the line keeps its junction
constexpr int kFirstFreeLayer = 8;

// Distance over the ground. Height is left out, so a car on a hill is judged by its place on the
// map.
float Flat(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// The layer carrying `name`; an unnamed layer is claimed for it when content named none.
int LayerNamed(std::string_view name) {
  int layer = LayerMask::NameToLayer(name);
  if (layer >= 0) return layer;
  for (int i = kFirstFreeLayer; i < LayerMask::kLayerCount; ++i)
    if (LayerMask::LayerToName(i).empty()) {
      // Once named, the layer is found by the lookup at the top, so a later call with this name
      // gets the same index.
      LayerMask::SetLayerName(i, std::string(name));
      return i;
    }
  LogError("traffic: no free layer for \"{}\"; using Default", name);
  return 0;
}

// Searches depth first. A matching child is not searched further, so a part nested under a wheel
// turns with it and is not spun a second time.
void CollectWheels(Transform& t, std::vector<Transform*>& out) {
  for (int i = 0; i < t.childCount(); ++i) {
    Transform* child = t.GetChild(i);
    if (child->gameObject().name().rfind("Wheel", 0) == 0)
      out.push_back(child);
    else
      CollectWheels(*child, out);
  }
}

}  // namespace

int TrafficSystem::movingCars() const {
  int n = 0;
  for (const Car& c : cars_) {
    if (!c.active) continue;
    // Wreck sets v to zero and hands the motion to the body, so a wreck's speed has to be read
    // there.
    float speed = c.wreck ? c.body->velocity().Length() : c.v;
    if (speed > kMovingSpeed) ++n;
  }
  return n;
}

TrafficSystem::CarView TrafficSystem::car(int i) const {
  const Car& c = cars_[i];
  return {c.object, c.active, c.wreck, c.lane, c.s, c.v};
}

// Inactive cars are switched too, so one spawned later already has the right lights.
void TrafficSystem::SetHeadlights(bool on) {
  for (Car& c : cars_)
    if (Transform* lights = c.object->transform().FindDeep("Headlights")) lights->gameObject().SetActive(on);
}

void TrafficSystem::Awake() {
  Inspector& inspector = engine().inspector();
  // The callbacks outlive this call, so they hold a Ref instead of a bare pointer and give an
  // empty value once it no longer resolves.
  Ref<TrafficSystem> self(this);
  inspector.Publish("TrafficSystem.activeCars", [self] {
    TrafficSystem* t = self.Get();
    return t ? InspectValue(t->activeCars()) : InspectValue{};
  });
  inspector.Publish("TrafficSystem.movingCars", [self] {
    TrafficSystem* t = self.Get();
    return t ? InspectValue(t->movingCars()) : InspectValue{};
  });
}

void TrafficSystem::Start() { EnsurePool(); }

// Start and SpawnAt both call this, so a script can place cars before Start has run. Without a
// scene it returns with the flag still unset, and a later call can build the pool.
void TrafficSystem::EnsurePool() {
  if (poolBuilt_ || !gameObject().scene()) return;
  poolBuilt_ = true;
  // Layers come first because BuildPool puts every new car on trafficLayer_.
  ResolveLayers();
  BuildPool();
}

void TrafficSystem::ResolveLayers() {
  // Content names the layers and sets their collision matrix (the physics system's); traffic
  // only puts its cars on them.
  trafficLayer_ = LayerNamed(kTrafficLayer);
  wreckLayer_ = LayerNamed(kWreckLayer);
}

void TrafficSystem::BuildPool() {
  Scene& scene = *gameObject().scene();
  std::vector<const GameObject*> templates;
  for (const Ref<GameObject>& t : carTemplates)
    if (t) templates.push_back(t.Get());
  int count = std::max(0, maxCars);
  cars_.reserve(count);
  for (int i = 0; i < count; ++i) {
    GameObject* object = nullptr;
    if (!templates.empty()) {
      const GameObject& chosen = *templates[scene.random().Range(0, static_cast<int>(templates.size()))];
      object = scene.Instantiate(chosen, &transform());
    } else {
      object = scene.CreateObject("TrafficCar", &transform());
    }
    object->SetActive(false);
    Car c;
    c.object = object;
    auto* box = object->GetComponentInChildren<BoxCollider>(true);
    if (!box) {
      box = object->AddComponent<BoxCollider>();
      box->size = carSize;
      // Raised by half its height so the box stands on the object's origin: 0.725 m for the
      // default 1.45 m.
      box->center = {0, carSize.y / 2, 0};
    }
    // The z size is the car's length, so the default 4.3 m box gives 2.15 m. The gap methods
    // subtract it to measure from bumper to bumper.
    c.halfLength = box->size.z / 2;
    c.body = object->GetComponent<Rigidbody>();
    if (!c.body) c.body = object->AddComponent<Rigidbody>();
    c.body->isKinematic = true;
    c.body->mass = wreckMass;
    auto* marker = object->GetComponent<TrafficCar>();
    if (!marker) marker = object->AddComponent<TrafficCar>();
    marker->system_ = this;
    // The index stays valid because cars_ is filled once and not reordered.
    marker->index_ = i;
    CollectWheels(object->transform(), c.wheels);
    // Kept parallel to wheels: Pose turns wheel i from rest rotation i, so small errors do not add
    // up over time.
    for (Transform* w : c.wheels) c.wheelRest.push_back(w->localRotation());
    SetLayerRecursively(*object, trafficLayer_);
    cars_.push_back(std::move(c));
  }
  if (network) {
    laneCars_.assign(network->laneCount(), {});
    junctionHolder_.assign(network->junctionCount(), -1);
  }
}

// The player comes before the camera as the centre of traffic, but the camera is recorded either
// way for the view tests. With neither, valid stays false, which stops spawning and recycling of
// driving cars by distance.
TrafficSystem::Observer TrafficSystem::FindObserver() const {
  Observer o;
  o.camera = Camera::Main(engine());
  if (Transform* p = player.Get()) {
    o.position = p->position();
    o.valid = true;
  } else if (o.camera) {
    o.position = o.camera->transform().position();
    o.valid = true;
  }
  return o;
}

float TrafficSystem::DespawnDistance(const Observer& o) const {
  // The margin is taken off here because the return adds it again: without a camera the defaults
  // give max(270, 250) + 30 = 300 m, which is despawnRadius.
  float reach = o.camera ? o.camera->farClipPlane : despawnRadius - despawnMargin;
  return std::max(reach, spawnRadiusMax) + despawnMargin;
}

bool TrafficSystem::SeenAt(const Observer& o, Vec3 point, float margin) const {
  // InView is false without a camera, so it must stay on the left to guard the dereference.
  return InView(o, point, margin) && o.camera->WorldToViewportPoint(point).z < hiddenDepth * o.camera->farClipPlane;
}

bool TrafficSystem::Gone(const Observer& o, Vec3 point, float despawn) const {
  const float d = Flat(point, o.position);
  if (d > despawn) return true;
  // Out of sight a car is let go soon after it leaves the spawn ring, so the pool stays where the
  // player can meet it; one the camera still sees stays until the far clip.
  return o.camera && d > spawnRadiusMax + despawnMargin && !InView(o, point, 3);
}

bool TrafficSystem::InView(const Observer& o, Vec3 point, float margin) const {
  if (!o.camera) return false;
  Vec3 vp = o.camera->WorldToViewportPoint(point);
  if (vp.z < -margin || vp.z > o.camera->farClipPlane + margin) return false;
  // Turns a margin in metres into a share of the viewport, which shrinks with depth: 3 m at depth
  // 30 is 0.1 on each side. At a depth of 1 m or less the division would blow up, so the margin is
  // used as it is.
  float slack = vp.z > 1 ? margin / vp.z : margin;
  return vp.x > -slack && vp.x < 1 + slack && vp.y > -slack && vp.y < 1 + slack;
}

void TrafficSystem::SortLanes() {
  // Only lanes that held cars are cleared, so the cost follows the traffic and not the size of the
  // network.
  for (int lane : touchedLanes_) laneCars_[lane].clear();
  touchedLanes_.clear();
  obstacles_.assign(wrecks_.begin(), wrecks_.end());
  for (int i = 0; i < static_cast<int>(cars_.size()); ++i)
    if (cars_[i].active && cars_[i].blocking) obstacles_.push_back(i);
  for (int i = 0; i < static_cast<int>(cars_.size()); ++i) {
    const Car& c = cars_[i];
    if (!c.active || c.wreck) continue;
    auto& list = laneCars_[c.lane];
    if (list.empty()) touchedLanes_.push_back(c.lane);
    list.push_back(i);
  }
  for (int lane : touchedLanes_) {
    auto& list = laneCars_[lane];
    // Equal distances fall back to the index, which keeps the order strict and repeatable.
    std::sort(list.begin(), list.end(),
              [this](int a, int b) { return cars_[a].s != cars_[b].s ? cars_[a].s < cars_[b].s : a < b; });
  }
}

// Gives the bumper-to-bumper gap to the next car in the sorted lane list, and its speed. The front
// car of a lane looks one lane further, to the rearmost car of its chosen successor.
float TrafficSystem::LeaderGap(int index, float& leaderSpeed) const {
  const Car& c = cars_[index];
  const auto& list = laneCars_[c.lane];
  auto it = std::find(list.begin(), list.end(), index);
  if (it != list.end() && ++it != list.end()) {
    const Car& lead = cars_[*it];
    leaderSpeed = lead.v;
    return lead.s - c.s - lead.halfLength - c.halfLength;
  }
  if (c.nextLane >= 0 && !laneCars_[c.nextLane].empty()) {
    const Car& lead = cars_[laneCars_[c.nextLane].front()];
    leaderSpeed = lead.v;
    // What is left of this lane plus the leader's distance on the next: at 90 m of a 100 m lane,
    // with the leader 5 m into the next and both half lengths 2.15 m, the gap is 10.7 m.
    return network->lane(c.lane).length() - c.s + lead.s - lead.halfLength - c.halfLength;
  }
  leaderSpeed = 0;
  return kInfinity;
}

// Splits the offset to the point into a part along the lane's direction here and a part across it.
// Points behind, beyond lookAhead or too far to the side do not count. The line is straight, so a
// bend ahead is not followed.
float TrafficSystem::ObstacleGap(const Car& car, const LaneSample& here, Vec3 point, float halfLength) const {
  Vec3 d{point.x - here.position.x, 0, point.z - here.position.z};
  Vec3 dir{here.direction.x, 0, here.direction.z};
  float along = Dot(d, dir);
  if (along <= 0 || along > lookAhead) return kInfinity;
  float lateral = (d - dir * along).Length();
  // Half the lane plus 1 m, so on a 3 m lane anything within 2.5 m of the line counts.
  float reach = network->lane(car.lane).width * 0.5f + 1.0f;
  if (lateral > reach) return kInfinity;
  return along - halfLength - car.halfLength;
}

// Asking and taking are one step: a free junction is claimed on the spot and the way is open.
// Otherwise the result is the distance to a stop point, which Advance treats as a standing
// obstacle.
float TrafficSystem::JunctionGap(int index) {
  Car& c = cars_[index];
  const TrafficLane& lane = network->lane(c.lane);
  int j = lane.junction;
  if (j < 0 || c.nextLane < 0) return kInfinity;
  if (c.junctionHeld == j && !c.junctionPassed) return kInfinity;
  float toEnd = lane.length() - c.s;
  if (toEnd > junctionApproach) return kInfinity;
  // Only the first car of a lane may ask, or a car queued behind it could hold the junction.
  bool first = !laneCars_[c.lane].empty() && laneCars_[c.lane].back() == index;
  if (junctionHolder_[j] < 0 && first) {
    // A car has room for one junction, so one it still holds must be freed before junctionHeld is
    // overwritten, or that slot would stay taken.
    ReleaseJunction(c);
    junctionHolder_[j] = index;
    c.junctionHeld = j;
    c.junctionPassed = false;
    c.sinceJunction = 0;
    return kInfinity;
  }
  return toEnd - 1.0f;  // stop just short of the line
}

void TrafficSystem::ReleaseJunction(Car& c) {
  // The index comes from pointer arithmetic, so c must be an element of cars_ and not a copy. The
  // slot is cleared only if it still names this car.
  if (c.junctionHeld >= 0 && junctionHolder_[c.junctionHeld] == &c - cars_.data()) junctionHolder_[c.junctionHeld] = -1;
  c.junctionHeld = -1;
}

int TrafficSystem::PickSuccessor(int lane) {
  const auto& next = network->lane(lane).successors;
  if (next.empty()) return -1;
  // No random number is drawn unless there is a real choice.
  if (next.size() == 1) return next[0];
  return next[gameObject().scene()->random().Range(0, static_cast<int>(next.size()))];
}

// Each thing the driver must heed yields an acceleration, and the lowest one wins. Speed and
// distance are then updated, followed by the junction state and any change of lane.
void TrafficSystem::Advance(int index, float dt) {
  Car& c = cars_[index];
  const TrafficLane& lane = network->lane(c.lane);
  LaneSample here = network->Sample(c.lane, c.s);
  float desired = lane.speedLimit;

  float leaderSpeed = 0;
  float a = driver.Acceleration(c.v, desired, LeaderGap(index, leaderSpeed), c.v - leaderSpeed);
  if (playerValid_) {
    float gap = ObstacleGap(c, here, playerPosition_, playerHalfLength);
    if (gap < kInfinity) {
      // Only the player's speed along the lane counts. One coming the other way is taken as
      // standing, not as a negative speed.
      float along = std::max(0.0f, Dot(playerVelocity_, here.direction));
      a = std::min(a, driver.Acceleration(c.v, desired, gap, c.v - along));
    }
  }
  for (int w : obstacles_) {
    // A blocking car is in this list itself and must not brake for its own position.
    if (w == index) continue;
    const Car& other = cars_[w];
    float gap = ObstacleGap(c, here, other.object->transform().position(), other.halfLength);
    if (gap < kInfinity) a = std::min(a, driver.Acceleration(c.v, desired, gap, c.v));
  }
  float stopLine = JunctionGap(index);
  if (stopLine < kInfinity) a = std::min(a, driver.Acceleration(c.v, desired, stopLine, c.v));
  // The end of a lane that leads nowhere is a wall.
  if (c.nextLane < 0) a = std::min(a, driver.Acceleration(c.v, desired, lane.length() - c.s - c.halfLength, c.v));

  // Speed is updated before distance and stops at zero, so hard braking cannot roll a car
  // backwards.
  c.v = std::max(0.0f, c.v + a * dt);
  float step = c.v * dt;
  c.s += step;
  if (c.junctionHeld >= 0 && c.junctionPassed) {
    c.sinceJunction += step;
    c.stillFor = c.v < 0.3f ? c.stillFor + dt : 0;
    if (c.sinceJunction > junctionClearance) {
      ReleaseJunction(c);
    } else if (c.stillFor > kHeldJunctionPatience) {
      // Stopped in the junction (behind the player, say): let the others through, around it.
      ReleaseJunction(c);
      c.blocking = true;
    }
  }
  if (c.blocking && c.v > 1) c.blocking = false;
  // A loop, because one step may cross several short lanes. The overrun carries over: 101.5 m on a
  // 100 m lane becomes 1.5 m on the next.
  while (c.s > network->lane(c.lane).length()) {
    if (c.nextLane < 0) {
      c.s = network->lane(c.lane).length();
      c.v = 0;
      break;
    }
    c.s -= network->lane(c.lane).length();
    // Has to run before c.lane changes, while the lane with the stop line is still the current
    // one.
    if (c.junctionHeld >= 0 && network->lane(c.lane).junction == c.junctionHeld) c.junctionPassed = true;
    c.previousLane = c.lane;
    c.lane = c.nextLane;
    // Chosen on entry, so the gap and junction checks know the way ahead for the whole lane.
    c.nextLane = PickSuccessor(c.lane);
  }
  // Distance over radius is the angle in radians, here turned into degrees: about 174 per metre at
  // 0.33 m. The remainder keeps the number small enough to stay precise.
  c.wheelAngle = std::fmod(c.wheelAngle + step / wheelRadius * (180 / 3.14159265f), 360.0f);
}

// An offset past either end runs on into the neighbouring lane, so a car crossing a join is not
// bent or stretched: -1 m with a 50 m lane behind samples that lane at 49 m.
Vec3 TrafficSystem::PointAlong(const Car& c, float offset) const {
  float t = c.s + offset;
  float length = network->lane(c.lane).length();
  if (t > length && c.nextLane >= 0) return network->Sample(c.nextLane, t - length).position;
  if (t < 0 && c.previousLane >= 0)
    return network->Sample(c.previousLane, network->lane(c.previousLane).length() + t).position;
  return network->Sample(c.lane, t).position;
}

void TrafficSystem::Pose(Car& c, bool teleport) {
  // Axles a car's half length apart follow the lane, so the body turns through bends smoothly.
  float half = c.halfLength * 0.6f;
  Vec3 front = PointAlong(c, half), rear = PointAlong(c, -half);
  Vec3 dir = front - rear;
  // Two points that fall together give no direction, so the lane's own is used.
  if (dir.SqrLength() < 1e-6f) dir = network->Sample(c.lane, c.s).direction;
  Vec3 position = (front + rear) * 0.5f;
  Quat rotation = Quat::LookRotation(dir.Normalized());
  if (teleport) {
    c.object->transform().SetPositionAndRotation(position, rotation);
  } else {
    c.body->MovePosition(position);
    c.body->MoveRotation(rotation);
  }
  Quat spin = Quat::AngleAxis(c.wheelAngle, Vec3::Right());
  // The spin is applied after the rest rotation, about the parent's axis, so wheels mounted at
  // different angles roll the same way.
  for (size_t i = 0; i < c.wheels.size(); ++i) c.wheels[i]->SetLocalRotation(spin * c.wheelRest[i]);
}

// Expects an inactive slot, since activeCount_ is raised without a check. State from the car's
// last life is reset here and not in Recycle.
bool TrafficSystem::Place(int index, int lane, float s, float speed) {
  Car& c = cars_[index];
  c.lane = lane;
  c.s = s;
  c.v = speed;
  c.previousLane = -1;
  c.nextLane = PickSuccessor(lane);
  c.wreck = false;
  c.junctionHeld = -1;
  c.blocking = false;
  c.stillFor = 0;
  c.active = true;
  ++activeCount_;
  c.object->SetActive(true);
  Pose(c, true);
  // The body keeps no velocity from its last life.
  c.body->SetVelocity({});
  c.body->SetAngularVelocity({});
  // The lane must be listed as touched, or the next SortLanes would not clear it and the car would
  // appear in it twice.
  if (laneCars_[lane].empty()) touchedLanes_.push_back(lane);
  laneCars_[lane].push_back(index);  // the next sort puts it in place
  return true;
}

// Takes the first free car and clamps the distance to the lane, but checks neither spacing nor
// whether the spot is in view.
bool TrafficSystem::SpawnAt(int lane, float distance, float speed) {
  if (!network || lane < 0 || lane >= network->laneCount()) return false;
  EnsurePool();
  for (int i = 0; i < static_cast<int>(cars_.size()); ++i)
    if (!cars_[i].active) return Place(i, lane, std::clamp(distance, 0.0f, network->lane(lane).length()), speed);
  return false;
}

// Adds at most one car per call, at a random lane point that lies in the spawn ring, out of sight
// and clear of other cars on that lane.
void TrafficSystem::TrySpawn(const Observer& o) {
  // maxCars can be lowered while running; spawning then waits until enough cars have been
  // recycled.
  if (activeCount_ >= std::min(maxCars, poolSize()) || network->laneCount() == 0 || !o.valid) return;
  Random& random = gameObject().scene()->random();
  for (int attempt = 0; attempt < kSpawnTries; ++attempt) {
    int lane = random.Range(0, network->laneCount());
    float length = network->lane(lane).length();
    if (length < kSpawnSpacing) continue;
    float s = random.Range(0.0f, length);
    Vec3 p = network->Sample(lane, s).position;
    float d = Flat(p, o.position);
    if (d < spawnRadiusMin || d > spawnRadiusMax || SeenAt(o, p, 5)) continue;
    bool crowded = false;
    for (int other : laneCars_[lane]) crowded |= std::abs(cars_[other].s - s) < kSpawnSpacing;
    if (crowded) continue;
    for (int i = 0; i < poolSize(); ++i)
      if (!cars_[i].active) {
        Place(i, lane, s, network->lane(lane).speedLimit * 0.8f);
        return;
      }
    return;
  }
}

void TrafficSystem::Wreck(int index) { Wreck(index, {}); }

// Call it once per life, on a driving car: each call adds an entry to wrecks_ and Recycle removes
// one. Other drivers see the wreck from the next SortLanes on.
void TrafficSystem::Wreck(int index, Vec3 push) {
  Car& c = cars_[index];
  LaneSample here = network->Sample(c.lane, c.s);
  ReleaseJunction(c);
  c.wreck = true;
  c.blocking = false;
  c.wreckAge = 0;
  c.body->isKinematic = false;
  c.body->mass = wreckMass;
  // The lane speed has to be handed over before v is cleared below.
  c.body->SetVelocity(here.direction * c.v + push);
  SetLayerRecursively(*c.object, wreckLayer_);
  c.v = 0;
  wrecks_.push_back(index);
}

void TrafficSystem::OnHit(int index, const Collision& collision) {
  if (index < 0 || index >= poolSize() || !IsActiveAndEnabled()) return;
  Car& c = cars_[index];
  if (!c.active || c.wreck || !collision.other) return;
  Rigidbody* other = collision.other->GetComponentInParent<Rigidbody>();
  // Scenery without a body and kinematic bodies, such as other driving cars, do not make a wreck.
  if (!other || other->isKinematic) return;
  if (collision.relativeVelocity.Length() < wreckSpeed) return;
  // The car was kinematic in the hit, so it took no push: give it its share of the blow, as if
  // the two had met and moved on together.
  float share = other->mass / (other->mass + wreckMass);
  // A body as heavy as wreckMass passes on half the relative velocity, one three times as heavy
  // three quarters.
  Vec3 push = collision.relativeVelocity * -share;
  push.y = 0;
  Wreck(index, push);
}

void TrafficSystem::Recycle(int index) {
  Car& c = cars_[index];
  ReleaseJunction(c);
  // Undoes what Wreck changed, so the next Place gets a kinematic car on the traffic layer. The
  // erase relies on each wreck being in the list.
  if (c.wreck) {
    c.body->isKinematic = true;
    SetLayerRecursively(*c.object, trafficLayer_);
    wrecks_.erase(std::find(wrecks_.begin(), wrecks_.end(), index));
    c.wreck = false;
  }
  c.active = false;
  --activeCount_;
  c.object->SetActive(false);
}

void TrafficSystem::FixedUpdate() {
  if (!network || cars_.empty()) return;
  float dt = TimeOf(*this).fixedDeltaTime;
  Observer o = FindObserver();
  playerValid_ = o.valid;
  if (o.valid) {
    // Speed comes from the change in position, so 0.4 m in 0.02 s is 20 m/s. It needs a valid
    // position from the step before, and must be worked out before that position is overwritten.
    playerVelocity_ = lastPlayerValid_ && dt > 0 ? (o.position - playerPosition_) * (1 / dt) : Vec3{};
    playerPosition_ = o.position;
  }
  lastPlayerValid_ = o.valid;

  SortLanes();
  float despawn = DespawnDistance(o);
  for (int i = 0; i < poolSize(); ++i) {
    Car& c = cars_[i];
    if (!c.active) continue;
    if (c.wreck) {
      c.wreckAge += dt;
      Vec3 at = c.object->transform().position();
      bool seen = InView(o, at, 3) && (!o.valid || Flat(at, o.position) < despawn);
      // An unseen wreck still gets one second, and a visible one lasts until wreckLifetime.
      if (c.wreckAge > wreckLifetime || (c.wreckAge > 1 && !seen)) Recycle(i);
      continue;
    }
    Advance(i, dt);
    if (o.valid && Gone(o, network->Sample(c.lane, c.s).position, despawn)) {
      Recycle(i);
      continue;
    }
    Pose(c, false);
  }
  // Comes last so that a car recycled in this step can be used again at once.
  TrySpawn(o);
}

}  // namespace cw
