/*
 * Start gives the renderer its own material copy, and LateUpdate scrolls the texture offset of
 * that copy.
 */
#include "game/props/animationtexture.h"

#include "game/props/prop_state.h"
#include "platform/core/engine.h"
#include "platform/render/renderer.h"

namespace cw::game {

void Animationtexture::Start() {
  PublishPropFields<Animationtexture>(
      *this,
      {{"Animationspeed", [](const Animationtexture& p) -> InspectValue { return VectorText(p.Animationspeed); }},
       {"offset", [](const Animationtexture& p) -> InspectValue {
          // Before the copy exists, or when there is nothing to copy, the field reads as empty
          // text.
          return p.material() ? VectorText(p.material()->mainTextureOffset()) : std::string();
        }}});
  Renderer* renderer = gameObject().GetComponent<Renderer>();
  if (!renderer || !renderer->material()) return;
  material_ = renderer->material()->Duplicate(renderer->material()->name() + " (scrolling)");
  // The renderer and material_ share this one copy, so offset changes show on screen.
  renderer->sharedMaterials[0] = material_;
}

void Animationtexture::LateUpdate() {
  if (!material_) return;
  // At -0.5 per second, a 0.02 s frame moves the offset by -0.01.
  material_->SetMainTextureOffset(material_->mainTextureOffset() + Animationspeed * TimeOf(*this).deltaTime);
}

}  // namespace cw::game
