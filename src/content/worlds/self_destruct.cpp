/*
 * Start schedules the owner's destruction, using the delay set by then.
 */
#include "content/worlds/self_destruct.h"

#include "platform/core/engine.h"

namespace cw::content {

void SelfDestruct::Start() { engine().Destroy(&gameObject(), seconds); }

}  // namespace cw::content
