#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw {
class Label;
class Slider;
}  // namespace cw

namespace cw::game {

class MainGarageManager;

// The stance panel's setter: while it is shown, the car on show takes the camber and ride height
// its two sliders give, every frame, so the player sees the stance before paying for it.
class TuningStanceSetter : public Behaviour<TuningStanceSetter> {
 public:
  static constexpr std::string_view kTypeName = "TuningStanceSetter";
  static constexpr float kDefaultCamberMultiplier = 15;  // degrees at the camber slider's right end
  static constexpr float kLowestHeight = 0.02f;          // m of suspension travel at the height slider's left end
  static constexpr float kHeightSliderScale = 5;         // slider units per metre of travel

  Ref<Slider> camberSlider;  // 0..1
  Ref<Slider> heightSlider;  // 0..1
  float camberMultiplier = kDefaultCamberMultiplier;
  float camberValue = 0;  // degrees, as the sliders give it
  float heightValue = 0;  // m
  Ref<MainGarageManager> mgm;
  Ref<Label> camberLabel;  // optional read-outs: "1.5°", "0.12 M"
  Ref<Label> heightLabel;

  void Update() override;
  // The sliders from the car's current stance (its front-left wheel), without moving the car.
  void UpdateSliders();
  // The stance the sliders give, into camberValue and heightValue.
  void ReadSliders();

  // A multiplier of 0 or below (a scene value) would divide by zero: the default stands in.
  float Multiplier() const { return camberMultiplier > 0 ? camberMultiplier : kDefaultCamberMultiplier; }

  static void BindOperations(OperationBinder<TuningStanceSetter>& b) {
    b.Add("UpdateSliders", &TuningStanceSetter::UpdateSliders);
  }

 private:
  void WriteLabels();
  float shownCamber_ = -1;  // what the read-outs show, so they are written only on a change
  float shownHeight_ = -1;
};

}  // namespace cw::game
