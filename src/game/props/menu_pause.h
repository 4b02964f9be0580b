#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw {
class Image;
class Toggle;
}  // namespace cw

namespace cw::game {

// The pause switch: turning its toggle on freezes the game and silences it, turning it off (or
// MenuOff) brings both back as they were.
class MenuPause : public Behaviour<MenuPause> {
 public:
  static constexpr std::string_view kTypeName = "MenuPause";
  static constexpr float kAlphaHitThreshold = 0.1f;

  Ref<Toggle> toggle;         // empty: the Toggle on this object
  Ref<Image> image;           // empty: the Image on this object
  Ref<GameObject> menuPanel;  // shown while paused (the menu's buttons); optional
  float timeScaleRef = 1;
  float volumeRef = 1;
  bool paused = false;

  void OnMenuStatusChange();
  void MenuOff();

  void Awake() override;
  void Start() override;

  static void BindOperations(OperationBinder<MenuPause>& b) {
    b.Add("OnMenuStatusChange", &MenuPause::OnMenuStatusChange);
    b.Add("MenuOff", &MenuPause::MenuOff);
  }

 private:
  static inline Ref<MenuPause> self_;  // the one "MenuPause.field" reads
};

}  // namespace cw::game
