// The message popup, the advertisement countdown, the faders and the frozen-frame picture.
#include <string>

#include "content/driving/driving_ui.h"
#include "content/ui/ui_kit.h"
#include "game/driving/menu_controller.h"
#include "platform/core/scene.h"
#include "platform/ui/alpha_tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"

namespace cw::content {

using namespace ui;

namespace {

// A full-screen colour that fades from `from` to `to`; `doneOperation` runs on the controller when
// the fade ends (empty: none).
GameObject* Fader(DrivingUi& ui, std::string name, Color color, float from, float to, float seconds, float delay,
                  const char* doneOperation) {
  GameObject* fader = FullScreen(ui.canvas, std::move(name));
  auto* image = fader->AddComponent<Image>();
  image->color = color;
  // The fader covers the whole screen, so taking taps would block every control under it while it
  // shows.
  image->raycastTarget = false;
  AlphaTween* fade = AddFade(*fader, from, to, seconds, delay);
  // Null is what means no action here; SceneLoadFader passes nullptr and so ends its fade without
  // calling the controller.
  if (doneOperation) fade->onFinished.AddAction(ui.target, doneOperation);
  fader->SetActive(false);
  return fader;
}

void BuildMessagePopup(DrivingUi& ui) {
  game::MenuController& m = ui.menu;
  GameObject* popup = Node(ui.canvas, "MessagePopup", {0, -150}, {1000, 150}, kTop);
  m.messagePopup = popup;
  Image* panel =
      Panel(*popup, {.name = "Panel", .position = {0, 0}, .size = {1000, 150}, .color = palette::kPanel, .radius = 24});
  // The panel and its accent let taps through to the game below; the close button is the part
  // meant to be pressed.
  panel->raycastTarget = false;
  Panel(panel->gameObject(), {.name = "Accent",
                              .position = {0, 0},
                              .size = {10, 110},
                              .color = palette::kAccent,
                              .radius = 5,
                              .anchor = kLeft})
      ->raycastTarget = false;
  IconImage(panel->gameObject(), "Icon", Icon::Warning, {44, 0}, 56, palette::kAccent, kLeft);
  // The text runs from 130 to 870. The close button, 76 wide and 24 from the right edge, starts at
  // 900, so a full line stays 30 units clear of it.
  Label* label = Text(panel->gameObject(), {.name = "MessageLabel",
                                            .text = "",
                                            .position = {130, 0},
                                            .size = {740, 130},
                                            .fontSize = 32,
                                            .color = palette::kText,
                                            .bold = true,
                                            .alignment = TextAlignment::MiddleLeft,
                                            .anchor = kLeft});
  m.messageLabel = label;
  AddFade(label->gameObject(), 0, 1, 1);  // the controller sets its duration from the message's length
  IconButton(panel->gameObject(), "CloseMessageButton", Icon::Check, {-24, 0}, 76, ui.target, "DisableMessage", {},
             kRight);
  // The slide works on local positions, whereas the node was placed by its distance from the
  // canvas top. Reading the position back after placement gives the resting point in the right
  // terms.
  const Vec3 at = popup->transform().localPosition();
  AddSlide(*popup, at + Vec3{0, 260, 0}, at, 0.4f);
  popup->SetActive(false);
}

// Fade, pop and slide are all put on the outer object, so the icon and text move with the
// background as one piece.
void BuildAdTimerPanel(DrivingUi& ui) {
  GameObject* panel = Node(ui.canvas, "AdTimerPanel", {0, 200}, {680, 120}, kBottom);
  ui.menu.adTimerPanel = panel;
  Image* back = Panel(
      *panel, {.name = "Panel", .position = {0, 0}, .size = {680, 120}, .color = palette::kPanelLight, .radius = 24});
  back->raycastTarget = false;
  IconImage(back->gameObject(), "Icon", Icon::Play, {30, 0}, 56, palette::kAccent, kLeft);
  Text(back->gameObject(), {.name = "Label",
                            .text = "A BONUS VIDEO STARTS IN A MOMENT",
                            .position = {110, 0},
                            .size = {540, 100},
                            .fontSize = 28,
                            .color = palette::kText,
                            .bold = true,
                            .alignment = TextAlignment::MiddleLeft,
                            .anchor = kLeft});
  AddFade(*panel, 0, 1, 0.3f);
  AddPop(*panel);
  const Vec3 at = panel->transform().localPosition();
  // Starts 120 units below the resting place, the panel's own height, and rises into it.
  AddSlide(*panel, at - Vec3{0, 120, 0}, at);
  panel->SetActive(false);
}

// Creation order is stacking order on the canvas, so a fader covers what was added before it.
void BuildFaders(DrivingUi& ui) {
  game::MenuController& m = ui.menu;
  // The scene opens out of black.
  GameObject* opening = Fader(ui, "FaderPanel", {0, 0, 0, 1}, 1, 0, 0.8f, 0.1f, "DestroyFader");
  m.faderpanel = opening;
  // Fader returns its object inactive. This one has to show from the start, so it is switched on
  // and its fade restarted; DestroyFader follows after the 0.1 second delay and 0.8 second fade.
  opening->SetActive(true);
  if (auto* fade = opening->GetComponent<AlphaTween>()) fade->Restart();
  // The two event faders run in opposite directions, this one from clear to black and the next
  // from white to clear, yet both end with DisableFaderPanel.
  m.faderEvent = Fader(ui, "FaderEvent", {0, 0, 0, 1}, 0, 1, 0.5f, 0, "DisableFaderPanel");
  // The fade starts at 0.9 to match the colour's own alpha, so the flash does not jump in strength
  // when it begins.
  m.flashEventContinue = Fader(ui, "FlashEventContinue", {1, 1, 1, 0.9f}, 0.9f, 0, 0.6f, 0, "DisableFaderPanel");
  GameObject* freeMode = Node(ui.canvas, "FreeModeStart", {0, 0}, {900, 160});
  Text(*freeMode, {.name = "Title",
                   .text = "FREE RIDE",
                   .position = {0, 0},
                   .size = {900, 160},
                   .fontSize = 96,
                   .color = palette::kText,
                   .bold = true});
  // The title stays fully visible for the 1.5 second delay, then fades for 1.2 seconds, so
  // DisableFreeModeParent runs about 2.7 seconds after the start.
  AddFade(*freeMode, 1, 0, 1.2f, 1.5f)->onFinished.AddAction(ui.target, "DisableFreeModeParent");
  freeMode->SetActive(false);
  m.freeModeStart = freeMode;
  // Last, so it covers everything while the next scene loads.
  m.sceneLoadFader = Fader(ui, "SceneLoadFader", {0, 0, 0, 1}, 0, 1, 0.3f, 0, nullptr);
}

}  // namespace

// The faders must come last: built earlier, the scene-loading fader would lie under the message
// popup and the advertisement panel.
void BuildDrivingPopups(DrivingUi& ui) {
  BuildMessagePopup(ui);
  BuildAdTimerPanel(ui);
  BuildFaders(ui);
}

// The picture gets a canvas of its own so that it can be ordered separately from the HUD. No
// texture is set here, so it stays hidden until the controller has something to show.
void BuildFrozenFrame(Scene& scene, game::MenuController& menu) {
  GameObject* canvasObject = scene.CreateObject("FrozenFrameCanvas");
  canvasObject->AddComponent<Canvas>()->sortOrder = 0;  // below the HUD canvas
  GameObject* picture = FullScreen(*canvasObject, "RenderTexturePanel");
  auto* image = picture->AddComponent<RawImage>();
  image->raycastTarget = false;
  // The controller holds the image component, but it is the object that is switched off below, so
  // showing the picture means activating that object.
  menu.renderTexturePanel = image;
  picture->SetActive(false);
}

}  // namespace cw::content
