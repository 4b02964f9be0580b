// Leaving and restarting, the frozen-frame background of modal panels, the message popup, the
// in-scene advertisement countdown and the faders.
#include <string>

#include "game/core/profile_store.h"
#include "game/core/scene_loader_manager.h"
#include "game/core/scene_names.h"
#include "game/driving/menu_controller.h"
#include "game/driving/menu_controller_parts.h"
#include "platform/core/engine.h"
#include "platform/render/blur_effect.h"
#include "platform/ui/alpha_group.h"
#include "platform/ui/alpha_tween.h"
#include "platform/ui/label.h"
#include "platform/ui/raw_image.h"

namespace cw::game {

using namespace menu_parts;

namespace {
constexpr float kAdCountdownSeconds = 4;
constexpr float kMessageReadSeconds = 5;  // s the message stays after its text is in

// Characters, not bytes, of a UTF-8 text.
int CharacterCount(std::string_view text) {
  int n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "é", two bytes long,
  // counts as one. An empty text gives 0.
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

void ShowFade(const Ref<GameObject>& fader) {
  GameObject* f = fader.Get();
  if (!f) return;
  // The alpha is cleared before the object is activated, so the fader does not show at its
  // previous opacity first.
  SetUiAlpha(*f, 0);
  M::AlphaTweener(f);
  f->SetActive(true);
}
}  // namespace

// ---- Leaving -------------------------------------------------------------------------------------

void MenuController::RestartGameButton() { StartRoutine(LeaveThroughLoader(engine().activeSceneName(), false)); }

void MenuController::RestartFull() { RestartGameButton(); }

void MenuController::BackToGarageButton() {
  ProfileStore(Store()).Set(keys::Cutsceneactive, 1);
  StartRoutine(LeaveThroughLoader(std::string(scenes::kMainGarage), true));
}

// Leaves at once, without the fader, for the scene in sceneName; BackToGarageButton goes to the
// fixed garage scene through the fade.
void MenuController::backtogarage() {
  ProfileStore(Store()).Set(keys::Cutsceneactive, 1);
  engine().time().timeScale = 1;
  SceneLoaderManager::LoadThroughLoader(engine(), sceneName);
}

// The scene name is taken by value because the routine outlives the call that started it; a
// reference could dangle after the wait.
Routine MenuController::LeaveThroughLoader(std::string nextScene, bool toGarage) {
  ShowFade(sceneLoadFader);
  // The wait runs on real time because PauseGame sets the time scale to 0, where a scaled wait
  // would not end.
  co_await RealSeconds{kLeaveFadeSeconds};
  if (toGarage) engine().time().timeScale = 1;
  SceneLoaderManager::LoadThroughLoader(engine(), nextScene);
}

// ---- Frozen frame --------------------------------------------------------------------------------

void MenuController::StartFreezeFrame() {
  // Only one freeze runs at a time; the newer request replaces the one in progress.
  if (!freezeFrameCo.IsNull()) StopRoutine(freezeFrameCo);
  freezeFrameCo = StartRoutine(FreezeFrame());
}

// Turns the live view into a still picture over several frames: the camera is redirected into a
// new texture, the panel shows that texture, and then the camera is switched off. DisableBlur
// undoes this.
Routine MenuController::FreezeFrame() {
  co_await NextFrame{};
  if (Camera* camera = M::mainGamePlayCam.Get()) {
    gameplayRenderTexture = NewScreenTexture(*camera);
    camera->targetTexture = gameplayRenderTexture;
  }
  if (RawImage* panel = renderTexturePanel.Get()) {
    panel->texture = gameplayRenderTexture;
    panel->gameObject().SetActive(true);
  }
  // The camera needs this frame to draw into the new texture; switched off sooner, it would leave
  // the panel without a picture.
  co_await NextFrame{};
  // The panel keeps the last picture while the camera rests.
  if (Camera* camera = M::mainGamePlayCam.Get()) camera->SetEnabled(false);
  // A finished routine clears its own handle, so PlayGame and DisableBlur find nothing to stop.
  freezeFrameCo = {};
}

// The routine is stopped before the camera is restored, since its last step would switch the
// camera off again.
void MenuController::DisableBlur() {
  if (!freezeFrameCo.IsNull()) {
    StopRoutine(freezeFrameCo);
    freezeFrameCo = {};
  }
  if (Camera* camera = M::mainGamePlayCam.Get()) {
    camera->targetTexture = nullptr;
    camera->SetEnabled(true);
  }
  if (RawImage* panel = renderTexturePanel.Get()) panel->gameObject().SetActive(false);
  if (BlurEffect* blur = constantBlurEffect.Get()) blur->SetEnabled(false);
}

// ---- Message popup -------------------------------------------------------------------------------

void MenuController::OpenMessage(std::string text) {
  Label* label = messageLabel.Get();
  if (label) label->text = text;
  SetShown(messagePopup, true);
  // Characters shown per second, with whole-number division: 41 characters fade in over 20 s at
  // event level 0 and over 8 s at other levels. A text shorter than the divisor gives 0.
  const int divisor = eventLevel == 0 ? 2 : 5;
  if (label)
    if (auto* fade = label->gameObject().GetComponent<AlphaTween>())
      fade->duration = static_cast<float>(CharacterCount(text) / divisor);
  M::PositionTweener(messagePopup.Get());
  if (label) M::AlphaTweener(&label->gameObject());
  // The popup closes by itself a while after the text is in, unless a newer message replaces it.
  CancelInvoke("DisableMessage");
  // Uses the same division as the fade, so the two must change together: 41 characters at divisor
  // 5 close after 8 + 5 = 13 s.
  Invoke("DisableMessage", static_cast<float>(CharacterCount(text) / divisor) + kMessageReadSeconds);
}

void MenuController::OpenMessageYield(float waitTime, std::string text) {
  StartRoutine(OpenMessageAfter(waitTime, std::move(text)));
}

// Holds its own copy of the text through the wait, which also runs while the game is paused. Each
// delayed message has its own routine, so a later one does not cancel those still waiting.
Routine MenuController::OpenMessageAfter(float waitTime, std::string text) {
  co_await RealSeconds{waitTime};
  OpenMessage(text);
}

void MenuController::DisableMessage() { SetShown(messagePopup, false); }

// ---- Advertisement countdown ---------------------------------------------------------------------

void MenuController::ShowInGameAD() { StartRoutine(InGameAdCountdown()); }

Routine MenuController::InGameAdCountdown() {
  if (GameObject* panel = adTimerPanel.Get()) {
    M::AlphaTweener(panel);
    M::ScaleTweener(panel);
    M::PositionTweener(panel);
    panel->SetActive(true);
  }
  co_await Seconds{kAdCountdownSeconds};
  RewardedVideoRequest();
  // The count restarts after the request, whether or not the timer panel exists.
  M::noAdTime = 0;
}

// ---- Faders --------------------------------------------------------------------------------------

void MenuController::DestroyFader() { SetShown(faderpanel, false); }

void MenuController::DisableFaderPanel() {
  SetShown(faderpanel, false);
  SetShown(faderEvent, false);
  SetShown(flashEventContinue, false);
}

// Hides the panel only; the camera's target and enabled state stay as they are, and DisableBlur is
// what restores them.
void MenuController::DisableRenderTexture() {
  if (RawImage* panel = renderTexturePanel.Get()) panel->gameObject().SetActive(false);
}

void MenuController::DisableFreeModeParent() { SetShown(freeModeStart, false); }

}  // namespace cw::game
