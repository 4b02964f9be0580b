#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/operations.h"
#include "platform/traffic/intelligent_driver.h"
#include "platform/traffic/traffic_network.h"

namespace cw {

class Camera;
class GameObject;
class Rigidbody;
class Transform;

// Lane-following town traffic on the traffic root. Every fixed step each car advances along its
// lane by the Intelligent Driver Model, keeping its gap to the car ahead in the same lane (a
// per-lane list sorted by distance, no ray casts), slowing for the player or a wreck in its path
// and waiting at a junction another car holds; at a lane's end it takes a successor chosen by the
// scene's random source, so a scripted run repeats. Cars are kinematic bodies with one box
// collider on the "Traffic" layer (content keeps it from colliding with itself and "Triggers"); a hit
// by a dynamic body above `wreckSpeed` turns the car into a dynamic wreck on "TrafficWreck" with
// its lane velocity, recycled once out of view or after `wreckLifetime`. Pooled cars are children
// of the root, so deactivating the root hides and stops them all.
class TrafficSystem : public Behaviour<TrafficSystem> {
 public:
  static constexpr std::string_view kTypeName = "TrafficSystem";
  static constexpr std::string_view kTrafficLayer = "Traffic";
  static constexpr std::string_view kWreckLayer = "TrafficWreck";
  static constexpr std::string_view kTriggerLayer = "Triggers";
  static constexpr float kMovingSpeed = 5 / 3.6f;  // m/s: what counts as moving

  // 24 cars; 40 at the high graphics level (2).
  static int MaxCarsForGraphicsLevel(int level) { return level >= 2 ? 48 : 32; }

  Ref<Transform> player;  // whom traffic spawns around and gives way to; empty: the main camera
  int maxCars = 24;
  float spawnRadiusMin = 80;        // m from the player
  float spawnRadiusMax = 250;       // m
  float despawnMargin = 30;         // m beyond the camera's far clip (or the spawn radius, if further);
                                    // out of view, beyond the spawn radius
  float despawnRadius = 300;        // m, without a camera
  float hiddenDepth = 1;            // share of the far clip beyond which a point in view is hidden
                                    // (by fog, say), so a car may come to life there
  float wreckSpeed = 2;             // m/s of relative speed that wrecks a car
  float wreckMass = 1300;           // kg
  float wreckLifetime = 15;         // s
  float playerHalfLength = 2.4f;    // m, how far the player reaches along a lane
  float lookAhead = 60;             // m a driver watches for the player and wrecks
  float junctionApproach = 30;      // m before a junction a car asks for it
  float junctionClearance = 12;     // m past a junction before the car lets it go
  float wheelRadius = 0.33f;        // m, for the visual wheels' spin
  Vec3 carSize{1.8f, 1.45f, 4.3f};  // m, the box collider when a template brings none
  IntelligentDriver driver;
  std::shared_ptr<const TrafficNetwork> network;
  std::vector<Ref<GameObject>> carTemplates;  // the pool picks among them at random

  // Published as TrafficSystem.activeCars / TrafficSystem.movingCars.
  int activeCars() const { return activeCount_; }
  int movingCars() const;
  int poolSize() const { return static_cast<int>(cars_.size()); }
  // Headlights on or off on every pooled car (children named "Headlights").
  void SetHeadlights(bool on);

  // What a pooled car is doing, for tests and the debug overlay.
  struct CarView {
    GameObject* object = nullptr;
    bool active = false;
    bool wreck = false;
    int lane = -1;
    float distance = 0;  // m along the lane
    float speed = 0;     // m/s
  };
  int carCount() const { return poolSize(); }
  CarView car(int i) const;
  // The car holding a junction, or -1.
  int JunctionHolder(int junction) const {
    return junction >= 0 && junction < static_cast<int>(junctionHolder_.size()) ? junctionHolder_[junction] : -1;
  }
  // Puts a pooled car on a lane now (tests and scripted set-ups); false when none is free.
  bool SpawnAt(int lane, float distance, float speed = 0);
  // Turns a lane-following car into a dynamic wreck keeping its lane velocity (what a hard hit does).
  void Wreck(int index);

  static void BindOperations(OperationBinder<TrafficSystem>& b) {
    b.Add("SetHeadlights", &TrafficSystem::SetHeadlights);
  }
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  friend class TrafficCar;
  struct Car {
    GameObject* object = nullptr;
    Rigidbody* body = nullptr;
    std::vector<Transform*> wheels;
    float halfLength = 2;
    bool active = false;
    bool wreck = false;
    float wreckAge = 0;
    int lane = -1, nextLane = -1, previousLane = -1;
    float s = 0, v = 0;
    int junctionHeld = -1;
    bool junctionPassed = false;
    float sinceJunction = 0;  // m driven since the held junction's stop line
    float stillFor = 0;       // s stopped while holding a passed junction
    bool blocking = false;    // stopped in a junction it let go: others steer their gaps round it
    float wheelAngle = 0;     // degrees
    std::vector<Quat> wheelRest;
  };
  struct Observer {
    Vec3 position;
    Camera* camera = nullptr;
    bool valid = false;
  };

  void EnsurePool();
  void BuildPool();
  void ResolveLayers();
  Observer FindObserver() const;
  float DespawnDistance(const Observer& o) const;
  // Should a car at this point be recycled?
  bool Gone(const Observer& o, Vec3 point, float despawn) const;
  // In view and near enough to be made out.
  bool SeenAt(const Observer& o, Vec3 point, float margin) const;
  bool InView(const Observer& o, Vec3 point, float margin) const;
  void SortLanes();
  float LeaderGap(int index, float& leaderSpeed) const;
  float ObstacleGap(const Car& car, const LaneSample& here, Vec3 point, float halfLength) const;
  float JunctionGap(int index);
  void Advance(int index, float dt);
  void Pose(Car& car, bool teleport);
  Vec3 PointAlong(const Car& car, float offset) const;
  int PickSuccessor(int lane);
  void TrySpawn(const Observer& o);
  bool Place(int index, int lane, float s, float speed);
  void Recycle(int index);
  void Wreck(int index, Vec3 push);
  void OnHit(int index, const Collision& collision);
  void ReleaseJunction(Car& car);

  std::vector<Car> cars_;
  std::vector<std::vector<int>> laneCars_;  // per lane, car indices by distance
  std::vector<int> touchedLanes_;
  std::vector<int> junctionHolder_;  // car index per junction, -1 free
  std::vector<int> wrecks_;
  std::vector<int> obstacles_;  // wrecks and blocking cars, seen by every driver ahead of it
  int activeCount_ = 0;
  bool poolBuilt_ = false;
  Vec3 playerPosition_, playerVelocity_;
  bool playerValid_ = false, lastPlayerValid_ = false;
  int trafficLayer_ = 0, wreckLayer_ = 0;
};

}  // namespace cw
