// The panels the world's pickups and zones show: a diamond found, a map found, a locked-map
// border, the zero-gravity overlay, a shop entrance, and the crash and tyre warnings.
#include <string>

#include "content/driving/driving_ui.h"
#include "content/ui/ui_kit.h"
#include "game/core/scene_opener_button.h"
#include "game/driving/menu_controller.h"
#include "platform/ui/alpha_tween.h"
#include "platform/ui/image.h"
#include "platform/ui/rotation_tween.h"
#include "platform/ui/scale_tween.h"

namespace cw::content {

using namespace ui;

namespace {

constexpr Color kDiamondBlue{0.45f, 0.88f, 1.0f, 1};
constexpr Color kGravityTint{0.45f, 0.2f, 0.85f, 1};

// Shared backing for the larger panels. It ignores touches, so just the real buttons on a panel
// react.
Image* Window(GameObject& parent, Vec2 size) {
  Image* back = Panel(parent, {.name = "Panel", .size = size, .color = palette::kPanel, .radius = 26});
  back->raycastTarget = false;
  return back;
}

void BuildDiamondPanel(DrivingUi& ui, GameObject& slot) {
  GameObject* panel = Node(slot, "DiamondPanel", {0, 60}, {420, 420});
  GameObject* vortex = Node(*panel, "Vortex", {0, 40}, {300, 300});
  // A radius of half the 300 unit size turns the square panel into a disc.
  Image* ring = Panel(*vortex, {.name = "Ring", .size = {300, 300}, .color = {0.45f, 0.88f, 1, 0.35f}, .radius = 150});
  ring->raycastTarget = false;
  // The disc waits 0.4 s and fades for 1.2 s, so it is gone after 1.6 s, before the whole panel
  // starts to fade at 1.8 s.
  AddFade(*vortex, 1, 0, 1.2f, 0.4f);
  ScaleTween* grow = AddPop(*vortex, 1.4f);
  // The growth takes the 300 unit disc from 90 to 480 units across, well past the gem in front of
  // it.
  grow->from = {0.3f, 0.3f, 1};
  grow->to = {1.6f, 1.6f, 1};
  // The gem has a pivot of its own, so its swing and pop leave the disc and the label still.
  GameObject* pivot = Node(*panel, "Pivot", {0, 40}, {200, 200});
  IconImage(*pivot, "Gem", Icon::Diamond, {0, 0}, 180);
  auto* spin = pivot->AddComponent<RotationTween>();
  spin->from = {0, 0, -25};
  spin->to = {0, 0, 25};
  spin->duration = 0.6f;
  // Ping-pong runs the swing back and forth between -25 and 25 degrees. Each sweep takes 0.6 s, so
  // a full cycle takes 1.2 s.
  spin->style = LoopType::PingPong;
  // The swing is switched off at first and does not start with the panel. Nothing in this builder
  // turns it on.
  spin->SetEnabled(false);
  AddPop(*pivot, 0.35f);
  Text(*panel, {.name = "Label",
                .text = "+1 DIAMOND",
                .position = {0, -150},
                .size = {420, 70},
                .fontSize = 50,
                .color = kDiamondBlue,
                .bold = true,
                .wrap = false});
  // The panel holds for 1.8 s and fades for 0.6 s, so it asks the controller to close it after 2.4
  // s.
  AddFade(*panel, 1, 0, 0.6f, 1.8f)->onFinished.AddAction(ui.target, "DisableDiamondPanel");
  ui.menu.diamondPanel = panel;
  panel->SetActive(false);
}

void BuildMapPanel(DrivingUi& ui, GameObject& slot) {
  GameObject* panel = Node(slot, "MapPanel", {0, 40}, {640, 300});
  GameObject* background = Node(*panel, "Background", {0, 0}, {640, 300});
  Window(*background, {640, 300});
  // The pop is on the background node alone. The icon and the texts are its siblings, so they keep
  // their size while the window grows behind them.
  AddPop(*background, 0.4f);
  IconImage(*panel, "Icon", Icon::Flag, {0, 60}, 100, palette::kAccent);
  Text(*panel, {.name = "Title",
                .text = "MAP PIECE FOUND!",
                .position = {0, -40},
                .size = {600, 70},
                .fontSize = 50,
                .bold = true,
                .wrap = false});
  Text(*panel, {.name = "Info",
                .text = "It is kept in your collection.",
                .position = {0, -100},
                .size = {600, 50},
                .fontSize = 28,
                .color = palette::kTextDim});
  AddFade(*panel, 0, 1, 0.4f);  // the controller closes it a moment later
  ui.menu.mapPanel = panel;
  panel->SetActive(false);
}

void BuildLockedMapPanel(DrivingUi& ui, GameObject& slot) {
  GameObject* panel = Node(slot, "LockedMapPanel", {0, 300}, {900, 230}, kBottom);
  Window(*panel, {900, 230});
  IconImage(*panel, "Icon", Icon::Padlock, {60, 40}, 80, Color::White(), kLeft);
  // The title and the info below start empty and are kept on the controller, so their text must be
  // filled in for the map concerned when the panel is shown.
  ui.menu.lockedMapTitle = Text(*panel, {.name = "LockedMapTitle",
                                         .text = "",
                                         .position = {160, 60},
                                         .size = {700, 60},
                                         .fontSize = 44,
                                         .color = palette::kAccent,
                                         .bold = true,
                                         .alignment = TextAlignment::MiddleLeft,
                                         .anchor = kLeft});
  ui.menu.lockedMapInfo = Text(*panel, {.name = "LockedMapInfo",
                                        .text = "",
                                        .position = {160, -30},
                                        .size = {700, 130},
                                        .fontSize = 27,
                                        .alignment = TextAlignment::MiddleLeft,
                                        .anchor = kLeft});
  // This fade brings the panel in and has no finish action, so the panel stays until something
  // hides it.
  AddFade(*panel, 0, 1, 0.4f);
  ui.menu.lockedMapPanel = panel;
  panel->SetActive(false);
}

void BuildShopEntrance(DrivingUi& ui, GameObject& slot) {
  GameObject* panel = Node(slot, "ShopEntrancePanel", {0, 300}, {820, 200}, kBottom);
  Window(*panel, {820, 200});
  IconImage(*panel, "Icon", Icon::Car, {56, 0}, 84, palette::kAccent, kLeft);
  ui.menu.shopTitleLabel = Text(*panel, {.name = "ShopTitle",
                                         .text = "",
                                         .position = {130, 40},
                                         .size = {420, 60},
                                         .fontSize = 44,
                                         .bold = true,
                                         .alignment = TextAlignment::MiddleLeft,
                                         .anchor = kLeft});
  ui.menu.shopInfoLabel = Text(*panel, {.name = "ShopInfo",
                                        .text = "",
                                        .position = {130, -30},
                                        .size = {440, 60},
                                        .fontSize = 28,
                                        .color = palette::kTextDim,
                                        .alignment = TextAlignment::MiddleLeft,
                                        .anchor = kLeft});
  GameObject* opener = Node(*panel, "ShopOpener", {-30, 0}, {220, 90}, kRight);
  // The component that opens the scene sits on this node, and the button below is its child. The
  // controller stores this node, not the button, as `shopOpenerButton`.
  opener->AddComponent<game::SceneOpenerButton>();
  // The click goes to the opener node itself. Most other buttons and tweens here call the
  // controller's object, so passing `ui.target` would send "OnClick" to the wrong object.
  ActionButton(*opener, {.name = "EnterShopButton", .caption = "ENTER", .style = ButtonStyle::Primary}, *opener,
               "OnClick");
  ui.menu.shopOpenerButton = opener;
  AddFade(*panel, 0, 1, 0.3f);
  // The resting place is read after Node has set it, and the slide ends there. It starts 220 units
  // lower, which is more than the panel's height of 200, and arrives just after the 0.3 s fade.
  const Vec3 at = panel->transform().localPosition();
  AddSlide(*panel, at - Vec3{0, 220, 0}, at, 0.35f);
  ui.menu.shopEntrancePanel = panel;
  panel->SetActive(false);
}

void BuildWarnings(DrivingUi& ui, GameObject& hud) {
  GameObject* row = Node(hud, "Warnings", {32, -130}, {200, 70}, kTopLeft);
  // Builds one hidden round badge in the row. The row itself stays active, so either warning can
  // be shown without the other.
  auto warning = [&](const char* name, Icon icon, float x) {
    GameObject* w = Node(*row, name, {x, 0}, {70, 70}, kLeft);
    Panel(*w, {.name = "Back", .size = {70, 70}, .color = {0.5f, 0.08f, 0.05f, 0.85f}, .radius = 35})->raycastTarget =
        false;
    IconImage(*w, "Icon", icon, {0, 0}, 46, palette::kText);
    w->SetActive(false);
    return w;
  };
  ui.menu.crashWarning = warning("CrashWarning", Icon::Warning, 0);
  // The offset of 86 is the first badge's width of 70 plus a gap of 16. It is fixed, so this badge
  // does not move left when it is shown alone.
  ui.menu.tireWarning = warning("TireWarning", Icon::Tyre, 86);
}

}  // namespace

// Needs a HUD whose `overlay`, `score` and `root` are set, as they are used without a null check.
void BuildWorldPanels(DrivingUi& ui, DrivingHud& hud) {
  // Zero gravity tints the whole view; it lies under everything else.
  GameObject* overlay = FullScreen(*hud.overlay, "GravityOverlay");
  auto* tint = overlay->AddComponent<Image>();
  tint->color = kGravityTint;
  // The image covers the whole screen, so it must let touches through to the controls.
  tint->raycastTarget = false;
  // The colour itself is opaque, and the fade sets the strength of the tint. It stops at 0.5, so
  // the world stays visible through it.
  AddFade(*overlay, 0, 0.5f, 0.6f);
  ui.menu.gravityOverlay = overlay;
  overlay->SetActive(false);

  BuildDiamondPanel(ui, *hud.score);
  BuildMapPanel(ui, *hud.score);
  BuildLockedMapPanel(ui, *hud.score);
  BuildShopEntrance(ui, *hud.score);
  BuildWarnings(ui, *hud.root);
}

}  // namespace cw::content
