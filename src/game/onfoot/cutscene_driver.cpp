/*
 * Plays the story character's visit to the dealer. OnEnable puts it at the start, Update walks it
 * towards `point`, and the dealer's trigger ends the walk and starts one of two routines, chosen
 * by the stored firstime. The first routine ends by handing over to the car and storing firstime
 * as 1, which makes the next visit take the final routine; that one ends by loading the garage.
 * Dialogue, cameras and panels are reached through Cutscene::_instance, and the car through
 * TheManager.
 */
#include "game/onfoot/cutscene_driver.h"

#include <fmt/format.h>

#include "game/core/profile_store.h"
#include "game/core/scene_names.h"
#include "game/core/the_manager.h"
#include "game/onfoot/cutscene.h"
#include "platform/animation/animator.h"
#include "platform/core/engine.h"
#include "platform/core/inspector.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/chase_camera.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::game {

namespace {
using M = TheManager;

void SetShown(const Ref<GameObject>& o, bool shown) {
  if (GameObject* g = o.Get(); g && g->activeSelf() != shown) g->SetActive(shown);
}

void Play(const Ref<Animator>& animator, std::string_view state) {
  if (Animator* a = animator.Get()) a->Play(state);
}

// Gives null for a null parent or an index out of range, so two lookups can be nested without a
// check between them.
GameObject* Child(GameObject* parent, int index) {
  if (!parent || index < 0 || static_cast<size_t>(index) >= parent->children().size()) return nullptr;
  return parent->children()[static_cast<size_t>(index)].get();
}
}  // namespace

// Puts the walk back to its beginning, so switching the object off and on again is enough for a
// second visit. The published state follows the character enabled last.
void Cutscenedriver::OnEnable() {
  instance_ = this;
  transform().SetPosition(pos);
  move = false;
  conversation_.clear();
  step_ = -1;
  Play(anim, "Walk");
}

void Cutscenedriver::Update() {
  if (move) return;
  Transform* to = point.Get();
  if (!to) return;
  const Vec3 at = transform().position();
  Vec3 ahead = to->position() - at;
  // Height is left out of the facing, so the character stays upright when `point` lies higher or
  // lower. The position below still moves in all three axes.
  ahead.y = 0;
  // On arrival the direction shrinks to nothing and could not be normalized, so the last facing is
  // kept.
  if (ahead.Length() > 1e-3f) transform().SetRotation(Quat::LookRotation(ahead.Normalized()));
  transform().SetPosition(MoveTowards(at, to->position(), speed * engine().time().deltaTime));
}

void Cutscenedriver::OnTriggerEnter(GameObject& other) {
  if (move || !other.CompareTag(kDealerTag)) return;
  // Stops Update's walk and also blocks this handler, so touching the trigger again cannot start a
  // second conversation over the first.
  move = true;
  Play(anim, "Happy Idle");
  if (Cutscene* story = Cutscene::_instance.Get()) SetShown(story->arrowcanvas, false);
  const bool firstVisit = ProfileStore(*engine().services().store).Get(keys::firstime) == 0;
  StartRoutine(firstVisit ? FirstConversation() : FinalConversation());
}

// Animates the speaker, puts the other one back to idle and shows the line with the speaker's
// portrait. With listenerToo false the other's animation is left alone, as for the opening
// greeting. The animations play even when there is no Cutscene.
void Cutscenedriver::Line(Speaker who, std::string line, bool listenerToo) {
  Cutscene* story = Cutscene::_instance.Get();
  if (who == Speaker::Player) {
    Play(anim, "Talk");
    if (listenerToo) Play(dealeranim, "Happy Idle");
  } else {
    Play(dealeranim, "Talking (1)");
    if (listenerToo) Play(anim, "Happy Idle");
  }
  if (story) story->Dilogueson2nd(who == Speaker::Player ? story->playerImage : story->dealerImage, std::move(line));
}

// An index past the row is ignored, so a scene with fewer than three car cameras still runs the
// whole conversation.
void Cutscenedriver::ShowCarCamera(size_t index, bool shown) {
  Cutscene* story = Cutscene::_instance.Get();
  if (story && index < story->carsCamera.size()) SetShown(story->carsCamera[index], shown);
}

// Runs for 32.5 real seconds: 9.5 of greetings, 6 for each of the three cars, 3 for the offer of a
// drive and 2 under the fade.
Routine Cutscenedriver::FirstConversation() {
  conversation_ = "first";
  step_ = 0;
  co_await RealSeconds{0.5f};
  step_ = 1;
  Line(Speaker::Player, "Hello how are you", false);
  co_await RealSeconds{2};
  step_ = 2;
  Line(Speaker::Dealer, "Hi I am fine how can I help you?");
  co_await RealSeconds{2};
  step_ = 3;
  Line(Speaker::Player, "I want to buy a new car");
  co_await RealSeconds{2};
  step_ = 4;
  Line(Speaker::Dealer, "Come see my car new collections and I hope you will love it");
  co_await RealSeconds{3};
  // 5 to 10: the three cars, each in its own camera; the last one is liked.
  for (size_t car = 0; car < 3; ++car) {
    // Each car takes two steps, the question and the answer: car 1 gives 5 + 2 * 1 = 7, and the
    // increment below makes it 8.
    step_ = 5 + 2 * static_cast<int>(car);
    Line(Speaker::Dealer, "Do you like it?");
    ShowCarCamera(car, true);
    co_await RealSeconds{3};
    ++step_;
    Line(Speaker::Player, car < 2 ? "No I don't like it" : "Yes I like it");
    ShowCarCamera(car, false);
    // The show car goes away after the last answer. StartTestDrive still reads its position and
    // rotation, so it is hidden here and not destroyed.
    if (car == 2)
      if (Cutscene* story = Cutscene::_instance.Get()) SetShown(story->Dummcar, false);
    co_await RealSeconds{3};
  }
  step_ = 11;
  Line(Speaker::Dealer, "Go have a test drive for one minute");
  co_await RealSeconds{3};
  step_ = 12;
  StartTestDrive();
  co_await RealSeconds{2};
  step_ = 13;
  HandOverToCar();
}

// Prepares the car while the fade image is up, two seconds before HandOverToCar takes it down.
// Without a car the method stops after the fade; without a show car the player's car stays where
// it is.
void Cutscenedriver::StartTestDrive() {
  Play(dealeranim, "Happy Idle");
  Cutscene* story = Cutscene::_instance.Get();
  if (story) {
    story->Dilugesoff2nd();
    SetShown(story->fadeimage, true);
  }
  GameObject* car = M::carObject.Get();
  if (!car) return;
  if (GameObject* show = story ? story->Dummcar.Get() : nullptr)
    car->transform().SetPositionAndRotation(show->transform().position(), show->transform().rotation());
  // The dealer's tag comes off and the figure at the wheel shows.
  if (VehicleController* vehicle = M::vehicleController.Get())
    if (GameObject* tag = Child(Child(vehicle->chassis.Get(), kInteriorChild), kTagChild)) tag->SetActive(false);
  if (GameObject* driver = Child(car, kDriverChild)) driver->SetActive(true);
  // The body is released after the car has been placed, and its velocity is zeroed so that the
  // drive starts from rest.
  if (auto* body = car->GetComponent<Rigidbody>()) {
    body->isKinematic = false;
    body->SetVelocity({});
  }
  // Comes after the move, so that the camera works from the car's new place.
  if (ChaseCamera* chase = M::chaseCamera.Get()) chase->Snap();
}

void Cutscenedriver::HandOverToCar() {
  // Stored before the check for a Cutscene, so the first visit counts as done even when there are
  // no panels to switch.
  ProfileStore(*engine().services().store).Set(keys::firstime, 1);
  conversation_.clear();
  step_ = -1;
  final = true;
  Cutscene* story = Cutscene::_instance.Get();
  if (!story) return;
  SetShown(story->fadeimage, false);
  SetShown(story->controls, true);
  // Cutscene::Update counts while the timer's text is visible, so showing this group is what
  // starts the test drive's clock.
  SetShown(story->timer, true);
  // Last: this character's object is one of them, and hiding it ends its routines.
  SetShown(story->player2, false);
  SetShown(story->player1, false);
}

// Takes 19.5 s of game time: 0.5 before the first line, 17 for the six lines and 2 under the fade.
Routine Cutscenedriver::FinalConversation() {
  conversation_ = "final";
  step_ = 0;
  co_await Seconds{0.5f};
  struct Said {
    Speaker who;
    const char* line;
    float wait;
  };
  static constexpr Said kLines[] = {
      {Speaker::Dealer, "Do you like the drive?", 2},
      {Speaker::Player, "Yes I would to love have this car in my garage", 3},
      {Speaker::Dealer, "That's Great!", 3},
      {Speaker::Player, "What is the price this car", 3},
      {Speaker::Dealer, "60000$", 3},
      {Speaker::Player, "Done", 3},
  };
  for (const Said& said : kLines) {
    // Raised before the line is spoken, so the six lines are steps 1 to 6 and the fade below
    // follows as 7.
    ++step_;
    Line(said.who, said.line);
    co_await Seconds{said.wait};
  }
  step_ = 7;
  if (Cutscene* story = Cutscene::_instance.Get()) {
    story->Dilugesoff2nd();
    SetShown(story->fadeimage, true);
  }
  co_await Seconds{2};
  step_ = 8;
  // Written before the load is asked for, so the value is already in the store when the garage
  // opens.
  ProfileStore(*engine().services().store).Set(keys::Cutsceneactive, 1);
  // Straight to the garage: it reads the stored car again itself.
  engine().scenes().Load(std::string(scenes::kMainGarage));
}

// Reads through instance_, so the values belong to the character enabled last. An unset `point` or
// animator reads as an empty string.
void Cutscenedriver::PublishState(Engine& engine) {
  const InstanceFields publish(engine.inspector(), "Cutscenedriver", instance_);
  publish("pos",
          [](const Cutscenedriver& d) { return fmt::format("{:.2f} {:.2f} {:.2f}", d.pos.x, d.pos.y, d.pos.z); });
  publish("position", [](const Cutscenedriver& d) {
    const Vec3 p = d.transform().position();
    return fmt::format("{:.2f} {:.2f} {:.2f}", p.x, p.y, p.z);
  });
  publish("point", [](const Cutscenedriver& d) { return d.point ? d.point->gameObject().name() : std::string(); });
  publish("speed", [](const Cutscenedriver& d) { return d.speed; });
  publish("move", [](const Cutscenedriver& d) { return d.move; });
  publish("final", [](const Cutscenedriver& d) { return d.final; });
  publish("conversation", [](const Cutscenedriver& d) { return d.conversation_; });
  publish("step", [](const Cutscenedriver& d) { return d.step_; });
  publish("anim",
          [](const Cutscenedriver& d) { return d.anim ? std::string(d.anim->currentStateName()) : std::string(); });
  publish("dealeranim", [](const Cutscenedriver& d) {
    return d.dealeranim ? std::string(d.dealeranim->currentStateName()) : std::string();
  });
}

}  // namespace cw::game
