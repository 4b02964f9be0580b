/*
 * Turns the sky a little each frame and leaves the world through the loader when escape is
 * pressed.
 */
#include "content/worlds/world_exit_key.h"

#include "game/core/scene_loader_manager.h"
#include "platform/core/engine.h"
#include "platform/input/input_system.h"
#include "platform/render/render_system.h"

namespace cw::content {

void WorldExitKey::Update() {
  // The angle comes from total time, not added steps, so frame rate cannot make it drift.
  if (RenderSystem* render = RenderSystem::Find(engine()); render && render->environment.skybox)
    render->environment.skybox->SetFloat("_Rotation", engine().time().time * skyboxSpeed);
  if (auto* input = engine().GetSystem<InputSystem>(); input && input->GetKeyDown("escape")) Leave();
}

void WorldExitKey::Leave() { game::SceneLoaderManager::LoadThroughLoader(engine(), sceneName); }

}  // namespace cw::content
