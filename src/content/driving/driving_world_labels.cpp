// The cards drawn over the world's icons: a speed camera's name, the speed it asks for and its cash.
#include "content/driving/driving_ui.h"
#include "content/ui/ui_kit.h"
#include "game/driving/world_icon_labels.h"
#include "platform/ui/image.h"

namespace cw::content {

using namespace ui;

// Builds one card as a pattern and hands it to the WorldIconLabels component on the slot. The
// controller's fields are not involved, so the first parameter goes unused.
void BuildWorldIconLabels(DrivingUi& /*ui*/, DrivingHud& hud) {
  // Without the slot there is nowhere to draw, and the scene simply goes without these labels.
  if (!hud.worldLabels) return;
  auto* labels = hud.worldLabels->AddComponent<game::WorldIconLabels>();
  Image* card =
      Panel(*hud.worldLabels,
            {.name = "SpeedCameraLabel", .size = {236, 108}, .color = {0.05f, 0.06f, 0.08f, 0.78f}, .radius = 20});
  card->raycastTarget = false;
  GameObject& c = card->gameObject();
  // The stripe is 6 high and centred at 49, so it ends at 52, just inside the card's top edge at
  // 54.
  Panel(c, {.name = "Accent", .position = {0, 49}, .size = {236, 6}, .color = palette::kAccent, .radius = 0})
      ->raycastTarget = false;
  Text(c, {.name = "Name",
           .position = {0, 26},
           .size = {228, 28},
           .fontSize = 19,
           .color = palette::kTextDim,
           .bold = true,
           .wrap = false});
  Text(c, {.name = "Purpose", .position = {0, -4}, .size = {228, 38}, .fontSize = 32, .bold = true, .wrap = false});
  IconImage(c, "CashIcon", Icon::Cash, {-42, -36}, 24);
  Text(c, {.name = "Cash",
           .position = {10, -36},
           .size = {130, 28},
           .fontSize = 21,
           .color = palette::market::kGold,
           .bold = true,
           .alignment = TextAlignment::MiddleLeft,
           .wrap = false});
  // The pattern itself stays hidden. Only the card is passed on, so its texts have to be reached
  // through it.
  c.SetActive(false);
  labels->prototype = &c;
}

}  // namespace cw::content
