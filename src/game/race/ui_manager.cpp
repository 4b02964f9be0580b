/*
 * Runs a race of four cars from the start lights to the results, with the player as index 0. Start
 * holds the cars and pairs each with its TrackManager; StartLights releases them and sets the
 * clock that lap times count from. After that, Update refreshes the instruments, the player's
 * position and the lap times each frame, and opens the results once the player's lap passes
 * totalLaps. Ranking and laps both rest on the trackers' _progressDistance, and an index means the
 * same car in car, carControl_ and the timing arrays.
 */
#include "game/race/ui_manager.h"

#include <cmath>
#include <string>

#include "game/core/ref_setters.h"
#include "game/core/scene_loader_manager.h"
#include "game/core/scene_names.h"
#include "game/race/ai_control.h"
#include "game/race/car_control.h"
#include "game/race/car_engine.h"
#include "game/race/track_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace cw::game {

namespace {
constexpr const char* kFinishSentences[] = {"You finished 1st.", "You finished 2nd.", "You finished 3rd.",
                                            "You finished 4th."};
}  // namespace

void UiManager::BindOperations(OperationBinder<UiManager>& b) {
  b.Add("IniciaStartGird", &UiManager::IniciaStartGird);
  b.Add("NextCamera", &UiManager::NextCamera);
  b.Add("SceneLoad", &UiManager::SceneLoad);
  b.Add("Quit", &UiManager::Quit);
  b.Add("Posicao", &UiManager::Posicao);
  b.Add("Garage", &UiManager::Garage);
  b.Add("Autopilot", &UiManager::Autopilot);
}

// Null for an index out of range as well as for a car without a tracker, so callers need a single
// test.
TrackManager* UiManager::tracker(int i) const {
  return i >= 0 && i < kCars ? carControl_[static_cast<size_t>(i)].Get() : nullptr;
}

// Only reports: a scene that falls short is logged as an error and the race goes on.
void UiManager::CheckContent() const {
  int cars = 0, trackers = 0;
  for (const Ref<CarEngine>& c : car)
    if (CarEngine* e = c.Get()) {
      ++cars;
      if (e->gameObject().GetComponent<TrackManager>()) ++trackers;
    }
  const bool ok = cars == kCars && trackers == kCars && !cameras.empty() && sptGear.size() >= 6;
  if (ok)
    LogInfo("race: {} cars with trackers, {} cameras, {} gear pictures, {} laps", cars, cameras.size(), sptGear.size(),
            totalLaps);
  else
    LogError(
        "race: the scene needs 4 cars each with a TrackManager, cameras and 6 gear pictures; it has {} cars, "
        "{} trackers, {} cameras, {} gear pictures",
        cars, trackers, cameras.size(), sptGear.size());
}

void UiManager::Start() {
  // A menu that is already set is kept, so no second one is created.
  if (!instMenuUi_.Get())
    if (GameObject* menu = menuTemplate.Get()) instMenuUi_ = engine().Instantiate(*menu);
  SetShown(speedometer, false);
  SetShown(interiorLow, true);
  SetShown(interiorHi, false);
  running = false;
  Write(txtCamName, "Change camera");
  for (size_t i = 0; i < car.size(); ++i) {
    CarEngine* c = car[i].Get();
    // Without _start the engine applies no motor torque, which holds the car on the grid until
    // green.
    if (c) c->_start = false;
    carControl_[i] = c ? c->gameObject().GetComponent<TrackManager>() : nullptr;
  }
  CheckContent();
  // The routine waits 5 s before it touches a lamp, so switching the lamps off below cannot undo
  // its work.
  StartRoutine(StartLights());
  if (Renderer* r = rendStartLight.Get()) r->SetMaterial(lightTextureR);
  for (const Ref<GameObject>& lamp : startLights) SetShown(lamp, false);
  PublishState();
}

// Green comes 5 s plus three times waitTime after the call: with a waitTime of 1, after 8 s.
Routine UiManager::StartLights() {
  co_await Seconds{5};
  SetShown(startLights[0], true);
  co_await Seconds{waitTime};
  SetShown(startLights[0], false);
  SetShown(startLights[1], true);
  co_await Seconds{waitTime};
  SetShown(startLights[0], false);
  SetShown(startLights[1], false);
  SetShown(startLights[2], true);
  co_await Seconds{waitTime};
  if (Renderer* r = rendStartLight.Get()) r->SetMaterial(lightTextureG);
  // Both Start and IniciaStartGird begin this routine, so two can overlap. Only the first to reach
  // green sets the clocks; a later one would otherwise restart laps already under way.
  if (!running) {
    greenTime_ = TimeOf(*this).time;
    lapStart_.fill(greenTime_);
  }
  running = true;
  for (const Ref<CarEngine>& c : car)
    if (CarEngine* e = c.Get()) e->_start = true;
}

// Called by the grid camera on arrival. It shows the first race camera and begins another light
// sequence.
void UiManager::IniciaStartGird() {
  if (!cameras.empty()) SetShown(cameras[0], true);
  StartRoutine(StartLights());
  SetShown(btoCams, true);
  SetShown(speedometer, true);
  SetShown(interiorLow, true);
  SetShown(interiorHi, false);
}

void UiManager::NextCamera() {
  if (cameras.empty()) return;
  int next = currentActiveCam_ + 1;
  if (next >= static_cast<int>(cameras.size())) next = 0;
  // Exactly one camera stays shown, and the index wraps: with three cameras, 2 is followed by 0.
  for (int i = 0; i < static_cast<int>(cameras.size()); ++i) SetShown(cameras[static_cast<size_t>(i)], i == next);
  currentActiveCam_ = next;
  GameObject* cam = cameras[static_cast<size_t>(next)].Get();
  const std::string name = cam ? cam->name() : std::string();
  Write(txtCamName, name);
  // The cockpit view is recognised by the camera object's name, so renaming that object also
  // changes which instruments appear.
  const bool cockpit = name == kDriverCameraName;
  // Lets CarEngine move the cockpit needles and steering wheel only while they can be seen.
  if (CarEngine* player = car[0].Get()) player->interiorActive = cockpit ? 1 : 0;
  SetShown(speedometer, !cockpit);
  SetShown(interiorLow, !cockpit);
  SetShown(interiorHi, cockpit);
}

void UiManager::SceneLoad() {
  // The time scale belongs to the engine, not the scene, so a race left while paused would start
  // the next one frozen.
  engine().time().timeScale = 1;
  engine().scenes().Load(engine().activeSceneName());
}

void UiManager::Quit() { engine().RequestQuit(); }

void UiManager::Garage() {
  engine().time().timeScale = 1;
  SceneLoaderManager::LoadThroughLoader(engine(), scenes::kMainGarage);
}

void UiManager::Autopilot() {
  CarEngine* player = car[0].Get();
  if (!player) return;
  GameObject& o = player->gameObject();
  auto* ai = o.GetComponent<AiControl>();
  if (!ai) {
    LogWarning("race: the player's car has no computer driver to take over");
    return;
  }
  // Both drivers call GetInput each physics step, so with the player's control still on, the later
  // call would overwrite the other.
  if (auto* control = o.GetComponent<CarControl>()) control->SetEnabled(false);
  // The driver steers at the point this car's own tracker moves; without a target it would send
  // only zero input.
  if (auto* t = o.GetComponent<TrackManager>()) ai->_target = t->_target;
  ai->_start = true;
  ai->SetEnabled(true);
}

void UiManager::ShowSpeed(CarEngine& player) {
  const float mph = player.GetCurrentMPH(), kph = player.GetCurrentKPH();
  // Both speeds are signed, so standing still and reversing show 000.
  if (mph > 0 || kph > 0) {
    if (player.speedTypeMPH) {
      Write(txtKm, "mph");
      const std::string digits = std::to_string(static_cast<int>(mph));
      Write(txtSpeed, digits);
      Write(txtSpeedPainel, digits + " mph");
    } else {
      Write(txtKm, "Km/h");
      const std::string k = std::to_string(static_cast<int>(kph));
      // Pads to three digits so the display keeps its width: 7 becomes 007 and 42 becomes 042.
      const std::string digits = (kph < 10 ? "00" : kph < 100 ? "0" : "") + k;
      Write(txtSpeed, digits);
      Write(txtSpeedPainel, digits + " Km/h");
    }
  } else {
    Write(txtSpeed, "000");
  }
  const int gear = player._currentGear;
  // A gear without a picture leaves the previous one on show.
  if (Image* img = imgGear.Get())
    if (gear >= 0 && gear < static_cast<int>(sptGear.size())) img->sprite = sptGear[static_cast<size_t>(gear)];
  const float rpm = player.GetCurrentRPM();
  if (Slider* s = rpmSlider.Get()) s->SetValue(rpm);
  Write(txtRPMPainel, std::to_string(static_cast<int>(rpm)));
}

void UiManager::Update() {
  CarEngine* player = car[0].Get();
  if (!player) return;
  ShowSpeed(*player);
  // Comes before the results check, so the player's last lap and finish time are recorded in the
  // frame that opens the results.
  if (running) {
    Posicao();
    TimeLaps();
  }
  if (TrackManager* t = carControl_[0].Get()) lap = t->CurrentLap();
  Write(txtLap, std::to_string(lap));
  // Laps count from 1, so in a race of 3 the finish is the moment the counter reads 4.
  if (lap > totalLaps) ShowResults();
}

void UiManager::TimeLaps() {
  const float now = TimeOf(*this).time;
  for (size_t i = 0; i < carControl_.size(); ++i) {
    TrackManager* t = carControl_[i].Get();
    if (!t) continue;
    const int done = t->CurrentLap() - 1;
    // Each lap is timed once, in the first frame that sees it completed, so times are exact to a
    // frame.
    if (done <= lapsTimed_[i]) continue;
    lapsTimed_[i] = done;
    lastLapTime_[i] = now - lapStart_[i];
    // Zero stands for no lap yet. With green at 10 s and laps ending at 70 s and 125 s, the last
    // lap is 55, the best 55, and the finish time of a two-lap race 115.
    if (bestLapTime_[i] == 0 || lastLapTime_[i] < bestLapTime_[i]) bestLapTime_[i] = lastLapTime_[i];
    lapStart_[i] = now;
    if (done == totalLaps) finishTime_[i] = now - greenTime_;
  }
}

// Update calls this each frame after the finish, so it has to bear repeating; it also hides any
// race camera switched on meanwhile.
void UiManager::ShowResults() {
  finished = true;
  SetShown(btoCams, false);
  SetShown(finalMenu, true);
  SetShown(finalCam, true);
  for (const Ref<GameObject>& cam : cameras) SetShown(cam, false);
}

void UiManager::Posicao() {
  TrackManager* player = carControl_[0].Get();
  if (!player) return;
  const float d0 = player->_progressDistance;
  int ahead = 0, behind = 0;
  for (size_t i = 1; i < carControl_.size(); ++i) {
    // A car without a tracker counts as still at distance 0.
    const float d = carControl_[i].Get() ? carControl_[i]->_progressDistance : 0;
    // With the player at 500 and the others at 700, 400 and 300, one is ahead and two behind; they
    // add up to 3, so the position is 2.
    if (d > d0) ++ahead;
    if (d < d0) ++behind;
  }
  // A tie with any car counts as last, as at the start when all distances are equal.
  position = ahead + behind == kCars - 1 ? ahead + 1 : kCars;
  // The position runs from 1 to kCars, so more cars would need more sentences.
  Write(txtFinal, kFinishSentences[position - 1]);
  Write(pos1, std::to_string(position));
  player->_startPosition = position;
}

int UiManager::RankOf(int i) const {
  TrackManager* me = tracker(i);
  if (!me) return kCars;
  // Counts the cars in front. With distances 500, 700, 500 and 300, car 0 ranks 2 and car 2 ranks
  // 3, since the tie goes to the lower number.
  int rank = 1;
  for (int j = 0; j < kCars; ++j) {
    if (j == i) continue;
    TrackManager* other = tracker(j);
    const float d = other ? other->_progressDistance : 0;
    // Ties go to the lower car number, so the ranks are always 1 to 4 once each.
    if (d > me->_progressDistance || (d == me->_progressDistance && j < i)) ++rank;
  }
  return rank;
}

void UiManager::PublishState() {
  Inspector& inspector = engine().inspector();
  // The readers run later, so they hold a Ref instead of a bare pointer and return an empty value
  // when it no longer resolves.
  Ref<UiManager> self(this);
  auto publish = [&inspector, self](std::string name, auto read) {
    inspector.Publish(std::move(name), [self, read] {
      UiManager* m = self.Get();
      return m ? InspectValue(read(*m)) : InspectValue{};
    });
  };
  publish("UiManager.running", [](const UiManager& m) { return m.running; });
  publish("UiManager.lap", [](const UiManager& m) { return m.lap; });
  publish("UiManager.totalLaps", [](const UiManager& m) { return m.totalLaps; });
  publish("UiManager.waitTime", [](const UiManager& m) { return m.waitTime; });
  publish("UiManager.position", [](const UiManager& m) { return m.position; });
  publish("UiManager.finished", [](const UiManager& m) { return m.finished; });
  publish("UiManager.currentActiveCam", [](const UiManager& m) { return m.currentActiveCam_; });
  for (int i = 0; i < kCars; ++i) {
    const std::string prefix = "RaceCar" + std::to_string(i) + ".";
    publish(prefix + "lap", [i](const UiManager& m) { return m.tracker(i) ? m.tracker(i)->CurrentLap() : 0; });
    // The player shows the same position as the screen while the race runs. On a tie that is last
    // place, which can differ from RankOf.
    publish(prefix + "position", [i](const UiManager& m) { return i == 0 && m.running ? m.position : m.RankOf(i); });
    publish(prefix + "distance",
            [i](const UiManager& m) { return m.tracker(i) ? m.tracker(i)->_progressDistance : 0.0f; });
    publish(prefix + "speed", [i](const UiManager& m) {
      CarEngine* c = m.car[static_cast<size_t>(i)].Get();
      // True km/h, not the model's own display unit.
      return c && c->body() ? c->body()->velocity().Length() * 3.6f : 0.0f;
    });
    publish(prefix + "finished",
            [i](const UiManager& m) { return m.tracker(i) ? m.tracker(i)->CurrentLap() > m.totalLaps : false; });
    publish(prefix + "lastLapTime", [i](const UiManager& m) { return m.lastLapTime(i); });
    publish(prefix + "bestLapTime", [i](const UiManager& m) { return m.bestLapTime(i); });
    publish(prefix + "finishTime", [i](const UiManager& m) { return m.finishTime(i); });
    publish(prefix + "gear", [i](const UiManager& m) {
      CarEngine* c = m.car[static_cast<size_t>(i)].Get();
      // A missing car reads 0, the same as first gear.
      return c ? c->_currentGear : 0;
    });
  }
}

}  // namespace cw::game
