#pragma once
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"

namespace cw::game {
class Cutscene;
class GamePlayManager;
class IntelligentDistanceCalculator;
}  // namespace cw::game

namespace cw::content::story {

// The story scene's joins that only exist once the car is built: the car waits kinematic out of
// sight (with the walker that rides in it, the leave-car button, the driving controls, the speed
// dial and the engine sound) until the test drive hands it over; the route arrow measures from
// the car's camera. Its own object is the return trigger at the second destination marker: the
// car driven into it once the drive-back is asked for is stopped and the player's figure comes
// back, to walk to the dealer again for the final conversation.
class StoryWiring : public Behaviour<StoryWiring> {
 public:
  static constexpr std::string_view kTypeName = "StoryWiring";

  Ref<game::Cutscene> cutscene;
  Ref<game::IntelligentDistanceCalculator> distance;
  Ref<game::GamePlayManager> gamePlay;
  Vec3 parkedAt;                             // where the car waits, out of sight
  std::vector<Ref<GameObject>> drivingOnly;  // shown with the controls (the dial, the nitro gauge)

  bool driving() const { return driving_; }
  bool returned() const { return returned_; }

  void Start() override;
  void Update() override;
  void OnTriggerEnter(GameObject& other) override { CarArrived(other); }
  void OnTriggerStay(GameObject& other) override { CarArrived(other); }  // still inside when the timer ends

  static void PublishState(Engine& engine);

 private:
  void CarArrived(GameObject& other);
  void ShowDriving(bool shown);
  static inline Ref<StoryWiring> instance_;
  bool driving_ = false;
  bool returned_ = false;
};

}  // namespace cw::content::story
