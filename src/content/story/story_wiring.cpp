/*
 * Steps the story through waiting, driving and returned, held in two flags. Start parks the car
 * and lays the return zone, Update begins the drive when the controls appear, and the trigger
 * callbacks end it. Once returned_ is set nothing here clears it, so a scene gives one test drive.
 */
#include "content/story/story_wiring.h"

#include "game/car/car_assembly.h"
#include "game/core/the_manager.h"
#include "game/driving/game_play_manager.h"
#include "game/onfoot/cutscene.h"
#include "game/onfoot/intelligent_distance.h"
#include "platform/core/engine.h"
#include "platform/core/inspector.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"

namespace cw::content::story {

namespace {
using M = game::TheManager;

// An empty reference is skipped, and an object already in the wanted state gets no SetActive call.
void SetShown(const Ref<GameObject>& o, bool shown) {
  if (GameObject* g = o.Get(); g && g->activeSelf() != shown) g->SetActive(shown);
}

Rigidbody* CarBody() {
  GameObject* car = M::carObject.Get();
  return car ? car->GetComponent<Rigidbody>() : nullptr;
}
}  // namespace

void StoryWiring::Start() {
  instance_ = this;
  PublishState(engine());
  if (GameObject* car = M::carObject.Get()) {
    if (Rigidbody* body = CarBody()) {
      // Kinematic, so gravity cannot pull the body down while it waits at parkedAt.
      body->isKinematic = true;
      body->SetVelocity({});
    }
    car->transform().SetPosition(parkedAt);
  }
  if (game::GamePlayManager* g = gamePlay.Get()) {
    SetShown(g->playerController, false);  // the walker rides in the car, unseen: the story has its own figure
    SetShown(g->OutButton, false);
  }
  // Has to come before the first Update, which would take controls still active as the start of
  // the drive.
  ShowDriving(false);
  if (game::IntelligentDistanceCalculator* arrow = distance.Get())
    if (Camera* camera = M::mainGamePlayCam.Get()) arrow->playerCamera = &camera->transform();
  // The return trigger, at the marker the drive-back shows.
  game::Cutscene* story = cutscene.Get();
  // Index 1 needs at least two markers; with fewer, the zone stays where this object was created.
  if (story && story->destinationPoint.size() > 1)
    if (GameObject* marker = story->destinationPoint[1].Get()) transform().SetPosition(marker->transform().position());
  auto* zone = gameObject().AddComponent<BoxCollider>();
  zone->isTrigger = true;
  zone->size = {9, 4, 9};
  // Raised by half its height, so the zone reaches from 0 to 4 above the marker and 4.5 to each
  // side.
  zone->center = {0, 2, 0};
}

void StoryWiring::ShowDriving(bool shown) {
  if (game::Cutscene* story = cutscene.Get()) SetShown(story->controls, shown);
  for (const Ref<GameObject>& o : drivingOnly) SetShown(o, shown);
  game::CarAssembly::EnableCarSounds(shown);
}

void StoryWiring::Update() {
  // The first conversation's end shows the controls: the car is the player's from then on.
  game::Cutscene* story = cutscene.Get();
  if (driving_ || returned_ || !story || !story->controls || !story->controls->activeSelf()) return;
  driving_ = true;
  ShowDriving(true);
}

void StoryWiring::CarArrived(GameObject& other) {
  game::Cutscene* story = cutscene.Get();
  // Enter and stay both land here, repeatedly while the car is inside; the flags let one call
  // through.
  if (!driving_ || returned_ || !story || &other != M::carObject.Get()) return;
  // Only once the drive-back is asked for (its marker shows).
  if (story->destinationPoint.size() < 2 || !story->destinationPoint[1] ||
      !story->destinationPoint[1]->activeInHierarchy())
    return;
  // Set before anything else changes, so controls shown again later cannot make Update start a
  // second drive.
  returned_ = true;
  driving_ = false;
  if (Rigidbody* body = CarBody()) {
    body->SetVelocity({});
    body->SetAngularVelocity({});
    body->isKinematic = true;
  }
  ShowDriving(false);
  SetShown(story->arrowcanvas, false);
  SetShown(story->player1, true);
  SetShown(story->player2, true);
}

void StoryWiring::PublishState(Engine& engine) {
  const InstanceFields publish(engine.inspector(), "StoryWiring", instance_);
  publish("driving", [](const StoryWiring& w) { return w.driving_; });
  publish("returned", [](const StoryWiring& w) { return w.returned_; });
}

}  // namespace cw::content::story
