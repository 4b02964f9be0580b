#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

class MenuPause;

// The pause menu's buttons: race again, go on, leave for the garage, or quit.
class MainMenu : public Behaviour<MainMenu> {
 public:
  static constexpr std::string_view kTypeName = "MainMenu";

  Ref<MenuPause> menuPause;  // found among the children when created

  void SceneLoad();
  void Resume();
  void Quit();
  // Leaves for the garage through the loading scene, so the pause menu is never a dead end.
  void Garage();

  void Awake() override;
  // Esc (and a pad's Start) pause and resume as the pause switch does; a window left for another
  // program pauses.
  void Update() override;

  static void BindOperations(OperationBinder<MainMenu>& b) {
    b.Add("SceneLoad", &MainMenu::SceneLoad);
    b.Add("Resume", &MainMenu::Resume);
    b.Add("Quit", &MainMenu::Quit);
    b.Add("Garage", &MainMenu::Garage);
  }
};

}  // namespace cw::game
