/*
 * Builds the story's canvas and stores its parts in the Cutscene, which is how the game code
 * reaches them. BuildDialogueUi first makes the two portraits, then the opening bubble,
 * conversation panel, test-drive timer, direction arrow and fade. The conversation, timer, arrow
 * and fade start inactive, while the opening bubble is left active. The portraits must come first,
 * because the conversation panel shows the player's picture from the beginning.
 */
#include "content/story/story_dialogue_ui.h"

#include <memory>
#include <string>

#include "content/ui/sdf_painter.h"
#include "content/ui/ui_kit.h"
#include "game/onfoot/cutscene.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/render/texture.h"
#include "platform/resources/resources.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace cw::content::story {

namespace {
using namespace ui;

constexpr Color kBubble{0.98f, 0.97f, 0.93f, 0.97f};
constexpr Color kInk{0.1f, 0.11f, 0.14f, 1};

// A head and shoulders on a round backdrop, painted once: the player in a blue shirt, the dealer
// in a dark suit with a red tie, greyer hair and a moustache.
struct Portrait {
  Color backdrop, shirt, skin, hair;
  bool dealer;
};

// Paints from back to front, each shape over the earlier ones, with y pointing up from the centre
// of the picture.
std::shared_ptr<Texture> PaintPortrait(const std::string& name, const Portrait& p) {
  SdfPainter paint(256, 256, 1);
  // A radius of 124 in a 256 texel picture leaves a 4 texel margin for the smooth edge. The same
  // disc masks the clothes, which would otherwise stick out below it.
  const Sdf disc = Circle({0, 0}, 124);
  paint.Fill(disc, p.backdrop);
  paint.FillMasked(Box({0, -112}, {92, 60}, 46), disc, p.shirt);
  if (p.dealer) {
    paint.FillMasked(Convex({{-22, -50}, {0, -72}, {22, -50}}), disc, {0.95f, 0.95f, 0.95f, 1});
    paint.FillMasked(Convex({{-8, -58}, {0, -118}, {8, -58}}), disc, {0.78f, 0.1f, 0.12f, 1});
  }
  paint.Fill(Box({0, -42}, {20, 22}, 6), p.skin);
  paint.Fill(Circle({0, 14}, 50), p.skin);
  // The hair circle is slightly larger than the head and sits 8 units higher, so its top is at 75
  // against the head's 64. The box keeps only the upper part, leaving the face free.
  paint.Fill(Intersect(Circle({0, 22}, 53), Box({0, 62}, {60, 30}, 4)), p.hair);
  for (float x : {-18.0f, 18.0f}) paint.Fill(Circle({x, 16}, 6), kInk);
  // The box cuts the ring down to its lower arc, which makes the smile.
  paint.Fill(Intersect(RingAt({0, 6}, 22, 3), Box({0, -12}, {22, 10}, 0)), kInk);
  if (p.dealer) paint.Fill(Box({0, -2}, {16, 4}, 3), p.hair);
  return paint.Finish(name);
}

std::shared_ptr<Texture> PortraitTexture(Resources& r, const std::string& name, const Portrait& p) {
  // The painter captures copies of the name and colours, so it does not depend on the caller's
  // arguments staying alive.
  return CachedTexture(r, "Story/" + name, [name, p] { return PaintPortrait(name, p); });
}

GameObject* BuildOpeningBubble(GameObject& root) {
  Image* bubble = Panel(
      root,
      {.name = "Dilgoue", .position = {0, -190}, .size = {900, 130}, .color = kBubble, .radius = 36, .anchor = kTop});
  GameObject& b = bubble->gameObject();
  // The tail, pointing down at the scene.
  Image* tail = Panel(b, {.name = "Tail", .position = {-280, -66}, .size = {44, 44}, .color = kBubble, .radius = 4});
  // Turned by 45° the square stands on its corner. Its centre lies 1 unit below the bubble's lower
  // edge, so the upper half merges with the bubble and about 31 units stick out as the tail.
  tail->transform().SetLocalEulerAngles({0, 0, 45});
  Label* line = Text(b, {.name = "Typing",
                         .text = "",
                         .position = {0, 0},
                         .size = {840, 110},
                         .fontSize = 38,
                         .color = kInk,
                         .bold = true});
  // The label starts empty; the effect holds the full text.
  auto* typing = line->gameObject().AddComponent<game::TypeWriterEffect1>();
  typing->fullText = "Welcome! The dealer is waiting for you inside.";
  typing->delay = 0.05f;
  return &b;
}

// Needs c.playerImage to be set already, since the icon takes it as its first picture.
void BuildConversation(GameObject& root, game::Cutscene& c) {
  Image* panel = Panel(root, {.name = "SecondDilogues",
                              .position = {0, 40},
                              .size = {1400, 240},
                              .color = kBubble,
                              .radius = 40,
                              .anchor = kBottom});
  GameObject& p = panel->gameObject();
  // The ring is a full disc behind the icon: 212 against 196 units leaves an 8 unit rim. A radius
  // of half the size makes the panel round.
  Panel(p, {.name = "IconRing", .position = {-560, 0}, .size = {212, 212}, .color = palette::kAccent, .radius = 106});
  c.icon = Panel(p, {.name = "Icon", .position = {-560, 0}, .size = {196, 196}, .color = Color::White(), .radius = 0});
  c.icon->sprite = c.playerImage;
  // The text box begins at x = -430, 24 units right of the ring's edge at -454.
  c.type = Text(p, {.name = "Type",
                    .text = "",
                    .position = {110, 0},
                    .size = {1080, 200},
                    .fontSize = 44,
                    .color = kInk,
                    .bold = true,
                    .alignment = TextAlignment::MiddleLeft});
  p.SetActive(false);
  c.secondDilogues = &p;
}

void BuildTimer(GameObject& root, game::Cutscene& c) {
  // Takes the same place below the top edge as the opening bubble. The radius is half the height,
  // which gives the pill its round ends.
  Image* pill = Panel(root, {.name = "Timer",
                             .position = {0, -190},
                             .size = {420, 96},
                             .color = palette::kPanel,
                             .radius = 48,
                             .anchor = kTop});
  GameObject& t = pill->gameObject();
  Text(t, {.name = "Caption",
           .text = "TEST DRIVE",
           .position = {0, 62},
           .size = {400, 34},
           .fontSize = 24,
           .color = palette::kAccent,
           .bold = true});
  IconImage(t, "Clock", Icon::Flag, {-150, 0}, 52, palette::kAccent);
  // Wrapping is off so that the time stays on one line as its digits change.
  c.texttime = Text(t, {.name = "TextTime",
                        .text = "00:00:000",
                        .position = {30, 0},
                        .size = {320, 80},
                        .fontSize = 52,
                        .bold = true,
                        .wrap = false});
  t.SetActive(false);
  c.timer = &t;
}

void BuildArrow(GameObject& root, game::Cutscene& c) {
  GameObject* group = Node(root, "ArrowCanvas", {0, -320}, {220, 220}, kTop);
  // The pivot is separate from the arrow, so turning it leaves the arrow's own 90° correction
  // alone.
  GameObject* pivot = Node(*group, "ArrowPivot", {0, 20}, {120, 120});
  c.arrow2D_Object = &pivot->transform();
  // Drawn pointing up (ahead): the pivot's angle turns it, its 180° about y mirrors the turn so
  // a point on the right tilts it right.
  Image* arrow = IconImage(*pivot, "Arrow", Icon::Play, {0, 0}, 120, palette::kGreen);
  arrow->transform().SetLocalEulerAngles({0, 0, 90});
  c.arrowImage = &arrow->gameObject();
  // Lies at the same spot as the arrow but under the group, so it does not turn with the pivot.
  // Both images are left active inside the hidden group.
  c.destinatonImage = &IconImage(*group, "Destination", Icon::Flag, {0, 20}, 90, palette::kGreen)->gameObject();
  c.distanceWithArrow_Text =
      Text(*group,
           {.name = "Distance", .text = "0m", .position = {0, -70}, .size = {260, 56}, .fontSize = 38, .bold = true});
  // Hides arrow, flag and distance together; the parts keep their own active states.
  group->SetActive(false);
  c.arrowcanvas = group;
}

}  // namespace

// Fills the UI pointers of `c`, which refer to objects in this scene.
void BuildDialogueUi(Scene& scene, game::Cutscene& c) {
  Resources& r = scene.engine().resources();
  c.playerImage = PortraitTexture(
      r, "PlayerPortrait",
      {{0.25f, 0.55f, 0.85f, 1}, {0.12f, 0.42f, 0.8f, 1}, {0.86f, 0.66f, 0.52f, 1}, {0.18f, 0.11f, 0.07f, 1}, false});
  c.dealerImage = PortraitTexture(
      r, "DealerPortrait",
      {{0.95f, 0.62f, 0.2f, 1}, {0.13f, 0.14f, 0.18f, 1}, {0.8f, 0.6f, 0.47f, 1}, {0.45f, 0.43f, 0.42f, 1}, true});
  GameObject* root = CanvasRoot(scene, "StoryCanvas");
  if (auto* canvas = root->GetComponent<Canvas>()) canvas->sortOrder = 0;
  c.dilgoue = BuildOpeningBubble(*root);
  BuildConversation(*root, c);
  BuildTimer(*root, c);
  BuildArrow(*root, c);
  // Made after the other panels, which it has to cover, and given a generous fixed size so that it
  // reaches beyond the canvas edges.
  Image* fade = Panel(*FullScreen(*root, "Fade"),
                      {.name = "FadeImage", .size = {4000, 3000}, .color = {0, 0, 0, 1}, .radius = 0});
  // Opaque black, so it must start inactive or it would hide the story from the first frame.
  fade->gameObject().SetActive(false);
  c.fadeimage = &fade->gameObject();
}

}  // namespace cw::content::story
