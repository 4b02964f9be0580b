/*
 * Saves the time scale and listener volume, sets both to zero, and later writes the saved values
 * back. The toggle's change event drives OnMenuStatusChange, which pauses by itself and leaves
 * resuming to MenuOff.
 */
#include "game/props/menu_pause.h"

#include "platform/audio/audio_listener.h"
#include "platform/core/engine.h"
#include "platform/core/inspector.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"

namespace cw::game {

void MenuPause::Awake() {
  if (!toggle.Get()) toggle = gameObject().GetComponent<Toggle>();
  if (!image.Get()) image = gameObject().GetComponent<Image>();
  // The action is bound by name, so this string must match the one registered in BindOperations.
  if (Toggle* t = toggle.Get()) t->onValueChanged.AddAction(gameObject(), "OnMenuStatusChange");
}

void MenuPause::Start() {
  // "MenuPause.paused" and the rest: a scene holds one pause switch.
  self_ = this;
  InstanceFields<MenuPause> fields(engine().inspector(), "MenuPause", self_);
  fields("paused", [](const MenuPause& p) { return p.paused; });
  fields("timeScaleRef", [](const MenuPause& p) { return p.timeScaleRef; });
  fields("volumeRef", [](const MenuPause& p) { return p.volumeRef; });

  Image* img = image.Get();
  if (!img) return;
  // Clicks only count on the opaque part of the picture.
  if (img->sprite && !img->sprite->isReadable())
    LogError("This script need an Image with a readbale Texture2D to work. (its texture keeps no pixels)");
  else
    img->alphaHitTestMinimumThreshold = kAlphaHitThreshold;
}

void MenuPause::OnMenuStatusChange() {
  Toggle* t = toggle.Get();
  const bool on = t && t->isOn();
  Engine& e = engine();
  // Without the `paused` test, a second "on" event would save the zeros as the values to restore.
  if (on && !paused) {
    timeScaleRef = e.time().timeScale;
    volumeRef = AudioListener::volume(e);
    e.time().timeScale = 0;
    AudioListener::SetVolume(e, 0);
    paused = true;
    if (GameObject* panel = menuPanel.Get()) panel->SetActive(true);
  } else if (!on && paused) {
    MenuOff();
  }
}

void MenuPause::MenuOff() {
  Engine& e = engine();
  e.time().timeScale = timeScaleRef;
  AudioListener::SetVolume(e, volumeRef);
  // Cleared before the toggle is switched off: if that raises the change event, OnMenuStatusChange
  // finds `paused` false and does not call MenuOff again.
  paused = false;
  if (Toggle* t = toggle.Get()) t->SetIsOn(false);
  if (GameObject* panel = menuPanel.Get()) panel->SetActive(false);
}

}  // namespace cw::game
