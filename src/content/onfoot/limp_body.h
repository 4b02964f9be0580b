#pragma once

namespace cw {
class Engine;
class GameObject;
}  // namespace cw

namespace cw::content {

// The limp-body template ("OnFoot/PlayerRagdoll"), registered on first use: the walker's figure
// as jointed bodies whose hip bone is the child "mixamorig:Hips". Null when there is none yet.
GameObject* LimpBodyTemplate(Engine& engine);

}  // namespace cw::content
