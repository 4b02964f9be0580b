#pragma once
#include <string>
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/routine/routine.h"

namespace cw {
class Animator;
class Engine;
}  // namespace cw

namespace cw::game {

// On the story's player character: walks it from `pos` to `point` each time it is enabled and,
// when it reaches the dealer's trigger, runs a conversation: the first one (the three cars, the
// test drive) while the stored "firstime" is 0, the final one (the price, then the garage) after.
// The first conversation waits in real time, so it goes on while the game is paused; the final
// one waits in game time.
class Cutscenedriver : public Behaviour<Cutscenedriver> {
 public:
  static constexpr std::string_view kTypeName = "Cutscenedriver";
  static constexpr std::string_view kDealerTag = "dealer";
  static constexpr int kDriverChild = 6;                   // the car's figure at the wheel
  static constexpr int kInteriorChild = 1, kTagChild = 2;  // the chassis' interior and its dealer's tag

  Vec3 pos;  // where the walk starts
  Ref<Transform> point;
  float speed = 2;  // m/s
  Ref<Animator> anim;
  Ref<Animator> dealeranim;

  bool walking() const { return !move; }
  // The conversation going on ("first", "final" or empty) and its step (−1 when none).
  const std::string& conversation() const { return conversation_; }
  int step() const { return step_; }

  void Awake() override { PublishState(engine()); }
  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter(GameObject& other) override;

  static void PublishState(Engine& engine);

 private:
  enum class Speaker { Player, Dealer };
  void Line(Speaker who, std::string line, bool listenerToo = true);
  void ShowCarCamera(size_t index, bool shown);
  void StartTestDrive();  // step 12: the car at the show car's place
  void HandOverToCar();   // step 13
  Routine FirstConversation();
  Routine FinalConversation();

  static inline Ref<Cutscenedriver> instance_;  // what the published state reads
  bool move = false;                            // the walk has ended
  bool final = false;                           // the first conversation has ended (not read, as in the story)
  std::string conversation_;
  int step_ = -1;
};

}  // namespace cw::game
