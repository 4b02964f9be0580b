// TheManager's UI tween triggers: every panel's pop-up animation goes through them.
#include "game/core/the_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/ui_tween.h"

namespace cw::game {

namespace {
void RestartTween(GameObject* objectToTween, UiTweenKind kind) {
  // Restart takes a reference, so a null has to stop here. The warning's text is the same for the
  // five kinds and does not tell which trigger was called.
  if (!objectToTween) {
    LogOnce(LogLevel::Warning, "tween trigger without object", "a UI tween trigger was given no object");
    return;
  }
  UiTween::Restart(*objectToTween, kind);
}
}  // namespace

// The five triggers differ only in the kind they pass on, and a null object is accepted by each of
// them.
void TheManager::AlphaTweener(GameObject* objectToTween) { RestartTween(objectToTween, UiTweenKind::Alpha); }
void TheManager::PositionTweener(GameObject* objectToTween) { RestartTween(objectToTween, UiTweenKind::Position); }
void TheManager::ScaleTweener(GameObject* objectToTween) { RestartTween(objectToTween, UiTweenKind::Scale); }
void TheManager::RotationTweener(GameObject* objectToTween) { RestartTween(objectToTween, UiTweenKind::Rotation); }
void TheManager::ColorTweener(GameObject* objectToTween) { RestartTween(objectToTween, UiTweenKind::Color); }

}  // namespace cw::game
