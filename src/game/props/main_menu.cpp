#include "game/props/main_menu.h"

#include "game/core/scene_loader_manager.h"
#include "game/core/scene_names.h"
#include "game/props/menu_pause.h"
#include "platform/core/engine.h"
#include "platform/input/input_system.h"
#include "platform/ui/toggle.h"

namespace cw::game {

// The UI toolkit routes pointer events itself, so there is no event-system object to create.
void MainMenu::Awake() { menuPause = gameObject().GetComponentInChildren<MenuPause>(true); }

void MainMenu::Update() {
  MenuPause* pause = menuPause.Get();
  InputSystem* input = engine().GetSystem<InputSystem>();
  if (!pause || !input || input->captureKeys) return;
  const bool wanted = input->GetKeyDown("escape") ? !pause->paused : pause->paused || !input->windowFocused;
  if (wanted == pause->paused) return;
  // Through the switch, so its picture and the menu follow as they do for a click.
  if (Toggle* t = pause->toggle.Get())
    t->SetIsOnFromUser(wanted);
  else if (!wanted)
    pause->MenuOff();
}

void MainMenu::Resume() {
  if (MenuPause* p = menuPause.Get()) p->MenuOff();
}

void MainMenu::SceneLoad() {
  Resume();
  engine().time().timeScale = 1;
  engine().scenes().Load(engine().activeSceneName());
}

void MainMenu::Quit() { engine().RequestQuit(); }

void MainMenu::Garage() {
  Resume();
  engine().time().timeScale = 1;
  SceneLoaderManager::LoadThroughLoader(engine(), scenes::kMainGarage);
}

}  // namespace cw::game
