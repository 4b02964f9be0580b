#pragma once
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/routine/routine.h"

namespace cw {
class Image;
class Label;
class Material;
class Renderer;
class Slider;
class Texture;
}  // namespace cw

namespace cw::game {

class CarEngine;
class TrackManager;

// Runs a race: holds the cars on the grid, lights the three start lamps, releases the cars on
// green, shows the player's speed, gear, engine speed, lap and position, switches cameras and
// shows the results once the player has done `totalLaps` laps. Car 0 is the player's.
class UiManager : public Behaviour<UiManager> {
 public:
  static constexpr std::string_view kTypeName = "UiManager";
  static constexpr int kCars = 4;
  static constexpr std::string_view kDriverCameraName = "Driver Camera";

  std::array<Ref<CarEngine>, kCars> car;
  Ref<GameObject> menuTemplate;  // the pause menu, created at the start
  std::vector<Ref<GameObject>> cameras;
  Ref<GameObject> finalCam;
  std::array<Ref<GameObject>, 3> startLights;
  Ref<GameObject> interiorHi, interiorLow;
  Ref<GameObject> speedometer;
  Ref<GameObject> btoCams;
  Ref<GameObject> finalMenu;
  Ref<Label> txtCamName, txtSpeed, txtKm, txtSpeedPainel, txtRPMPainel, pos1, txtLap, txtFinal;
  Ref<Image> imgGear;
  std::vector<std::shared_ptr<Texture>> sptGear;
  Ref<Slider> rpmSlider;
  std::shared_ptr<Material> lightTextureR, lightTextureG;
  Ref<Renderer> rendStartLight;
  float waitTime = 2;  // s
  bool running = false;
  int lap = 0;
  int totalLaps = 2;

  // The player's position (1-4) and whether the results show, kept for the HUD and for scripted
  // runs.
  int position = 4;
  bool finished = false;

  int currentActiveCam() const { return currentActiveCam_; }
  GameObject* instMenuUi() const { return instMenuUi_.Get(); }
  TrackManager* tracker(int i) const;

  void IniciaStartGird();
  void NextCamera();
  void SceneLoad();
  void Quit();
  void Posicao();
  // Leaves the race for the garage through the loading scene.
  void Garage();
  // Hands the player's car to its computer driver (demo runs, scripted races, benchmarks).
  void Autopilot();

  // Lap timing from the green light, game time: the last completed lap of car `i` and the
  // race time at which it completed `totalLaps` (0 until then).
  float lastLapTime(int i) const { return lastLapTime_[static_cast<size_t>(i)]; }
  float bestLapTime(int i) const { return bestLapTime_[static_cast<size_t>(i)]; }
  float finishTime(int i) const { return finishTime_[static_cast<size_t>(i)]; }

  // Where car `i` ranks by progress (1 = ahead of all), ties counting against it as the
  // player's position does.
  int RankOf(int i) const;

  void Start() override;
  void Update() override;

  static void BindOperations(OperationBinder<UiManager>& b);

 private:
  Routine StartLights();
  void ShowSpeed(CarEngine& player);
  void ShowResults();
  void PublishState();
  void CheckContent() const;
  void TimeLaps();

  int currentActiveCam_ = 0;
  Ref<GameObject> instMenuUi_;
  std::array<Ref<TrackManager>, kCars> carControl_;
  float greenTime_ = 0;
  std::array<int, kCars> lapsTimed_{};
  std::array<float, kCars> lapStart_{}, lastLapTime_{}, bestLapTime_{}, finishTime_{};
};

}  // namespace cw::game
