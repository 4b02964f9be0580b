/*
 * Fetches the render system registered with the given engine.
 */
#include "platform/render/render_system.h"

#include "platform/core/engine.h"

namespace cw {

RenderSystem* RenderSystem::Find(const Engine& engine) { return engine.GetSystem<RenderSystem>(); }

}  // namespace cw
