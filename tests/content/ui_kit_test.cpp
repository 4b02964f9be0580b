// The content UI kit: layouts reach the widgets, art is painted once and shared through the
// resources, and templates (which are in no scene) take their art from a named scope.
#include "content/ui/ui_kit.h"

#include <gtest/gtest.h>

#include <memory>

#include "content/ui/sdf_painter.h"
#include "engine_fixture.h"
#include "platform/core/scene.h"
#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace cw::content::ui {
namespace {

class UiKit : public cw::testing::EngineFixture {
 protected:
  GameObject* canvas = nullptr;
  void SetUp() override {
    EngineFixture::SetUp();
    LoadScene([this](Scene& s) { canvas = CanvasRoot(s, "Canvas"); });
  }
};

TEST_F(UiKit, TextAndPanelLayoutsReachTheWidgets) {
  Image* panel = Panel(
      *canvas, {.name = "Card", .position = {40, -20}, .size = {300, 120}, .color = palette::kRed, .anchor = kTopLeft});
  Label* label = Text(panel->gameObject(), {.name = "Title",
                                            .text = "ENGINE",
                                            .size = {280, 40},
                                            .fontSize = 22,
                                            .bold = true,
                                            .alignment = TextAlignment::MiddleLeft,
                                            .wrap = false});
  EXPECT_EQ(panel->gameObject().name(), "Card");
  EXPECT_EQ(panel->color.r, palette::kRed.r);
  ASSERT_NE(panel->sprite, nullptr);  // rounded by default
  auto* rt = panel->gameObject().GetComponent<RectTransform>();
  EXPECT_EQ(rt->pivot.x, 0);
  EXPECT_EQ(rt->pivot.y, 1);
  // Placed from the top-left corner of the canvas.
  const Vec2 size = RectTransform::SizeOf(*canvas);
  EXPECT_FLOAT_EQ(panel->gameObject().transform().localPosition().x, -size.x / 2 + 40);
  EXPECT_FLOAT_EQ(panel->gameObject().transform().localPosition().y, size.y / 2 - 20);

  EXPECT_EQ(label->text, "ENGINE");
  EXPECT_EQ(label->fontSize, 22);
  EXPECT_EQ(label->font, "bold");
  EXPECT_EQ(label->alignment, TextAlignment::MiddleLeft);
  EXPECT_FALSE(label->wrap);
  EXPECT_EQ(label->color.r, palette::kText.r);  // the kit's text colour unless told

  Image* square = Panel(*canvas, {.name = "Square", .size = {10, 10}, .radius = 0});
  EXPECT_EQ(square->sprite, nullptr);
}

TEST_F(UiKit, ArtIsPaintedOnceAndSharedThroughTheResources) {
  Image* a = Panel(*canvas, {.name = "A", .size = {200, 80}});
  Image* b = Panel(*canvas, {.name = "B", .size = {200, 80}});
  Image* solid = Panel(*canvas, {.name = "C", .size = {200, 80}, .edge = PanelEdge::Solid});
  EXPECT_EQ(a->sprite, b->sprite);
  EXPECT_NE(a->sprite, solid->sprite);
  auto icon = IconSprite(engine->resources(), Icon::Diamond);
  EXPECT_EQ(IconImage(*canvas, "Gem", Icon::Diamond, {0, 0}, 60)->sprite, icon);

  // Released when nothing shows it, and painted again when asked for.
  std::weak_ptr<Texture> weak = icon;
  icon.reset();
  canvas->transform().Find("Gem")->gameObject().GetComponent<Image>()->sprite.reset();
  engine->resources().ReleaseUnusedAssets();
  EXPECT_TRUE(weak.expired());
  EXPECT_NE(IconSprite(engine->resources(), Icon::Diamond), nullptr);
}

TEST_F(UiKit, PanelEdgesAreSoftOrSolid) {
  // The middle of the left edge: half covered when soft, full when solid; a corner is clear in both.
  auto soft = RoundedRect(engine->resources(), {200, 80}, 20);
  auto solid = RoundedRect(engine->resources(), {200, 80}, 20, 0, PanelEdge::Solid);
  EXPECT_NEAR(soft->GetPixel(0, 20).a, 0.5f, 0.01f);
  EXPECT_NEAR(solid->GetPixel(0, 20).a, 1.0f, 0.01f);
  EXPECT_EQ(soft->GetPixel(0, 0).a, 0);
  EXPECT_EQ(solid->GetPixel(0, 0).a, 0);
  // Solid panels fade into transparent white, so filtering never darkens their rim.
  EXPECT_EQ(solid->GetPixel(0, 0).r, 1);
}

TEST_F(UiKit, TemplatesTakeTheirArtFromTheNamedResources) {
  auto root = std::make_unique<GameObject>("Template");
  root->AddComponent<cw::Canvas>();
  Button* button = nullptr;
  {
    TemplateResources art(engine->resources());
    button = ActionButton(*root, {.name = "Go", .caption = "GO"}, *root, "Nothing");
  }
  auto* face = button->gameObject().GetComponent<Image>();
  EXPECT_EQ(face->sprite, RoundedRect(engine->resources(), {220, 84}, 16));
}

TEST(SdfPainter, PaintsShapesWithAntialiasedEdges) {
  SdfPainter p(8, 8, 1);
  p.Fill(Box({0, 0}, {2.5f, 2.5f}, 0), Color::White());
  p.Cut(Circle({0, 0}, 1.5f));
  auto t = p.Finish("Test");
  EXPECT_EQ(t->GetPixel(0, 0).a, 0);              // outside
  EXPECT_NEAR(t->GetPixel(2, 5).a, 1, 0.01f);     // inside the box
  EXPECT_NEAR(t->GetPixel(3, 3).a, 0, 0.01f);     // cut out at the centre
  EXPECT_NEAR(t->GetPixel(1, 4).a, 0.5f, 0.01f);  // on the box's edge
}

}  // namespace
}  // namespace cw::content::ui
