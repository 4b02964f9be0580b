// Screen, canvas and world coordinates, anchors on a resized screen, and what the backend draws.
#include <gtest/gtest.h>

#include "platform/ui/label.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_view.h"
#include "ui_fixture.h"

namespace cw {
namespace {

// Checks canvas layout with three widgets on a 1920 x 1080 screen: one anchored to a corner, one
// to the centre and one stretched over everything. Tests resize the screen or change the tree, run
// a frame where the layout must catch up, then read positions, raycasts or the collected draw
// items. Canvas positions count from the centre with y upwards, while screen positions count from
// the bottom-left, so the canvas origin is screen (960, 540).
class CanvasLayoutTest : public testing::UiFixture {
 protected:
  GameObject* corner = nullptr;    // anchored to the bottom-right corner
  GameObject* centred = nullptr;   // anchored to the centre
  GameObject* backdrop = nullptr;  // stretched over the canvas

  void SetUp() override {
    UiFixture::SetUp();
    LoadCanvas([&](GameObject& root) {
      backdrop = root.CreateChild("Frozen");  // the first child: drawn behind everything
      backdrop->AddComponent<RectTransform>();
      backdrop->AddComponent<RawImage>()->raycastTarget = false;
      corner = AddPanel(root, "Gas", {760, -390}, {200, 300});  // 200 in from the right, 390 down
      auto* rt = corner->GetComponent<RectTransform>();
      // The anchor is the bottom-right corner at (960, -540), which leaves the widget an offset of
      // (-200, 150) to keep when the screen changes.
      rt->anchorMin = rt->anchorMax = {1, 0};
      centred = AddPanel(root, "Title", {0, 300}, {600, 100});
    });
    backdrop->GetComponent<RectTransform>()->StretchToParent();
  }
};

TEST_F(CanvasLayoutTest, ScreenCanvasAndWorldAgree) {
  Vec2 screen{1200, 300};
  Vec3 world = canvas->ScreenToWorld(screen);
  // Measured from the screen centre: 1200 - 960 = 240 and 300 - 540 = -240.
  EXPECT_NEAR(world.x, 240 * Canvas::kWorldScale, 1e-6f);
  EXPECT_NEAR(world.y, -240 * Canvas::kWorldScale, 1e-6f);
  Vec2 back = canvas->WorldToScreen(world);
  EXPECT_NEAR(back.x, 1200, 1e-3f);
  EXPECT_NEAR(back.y, 300, 1e-3f);
  EXPECT_NEAR(canvas->ScreenToWorld({960, 0}).y, -1, 1e-6f);  // the canvas is 2 world units tall
}

TEST_F(CanvasLayoutTest, AnchoredWidgetsKeepTheirCornerOnAWiderScreen) {
  input->SetScreenSize({2520, 1080});  // 21:9: the canvas grows to 2520 x 1080 units
  Frame();
  // The right edge moves from 960 to 1260, and the widget goes with it by 300. The height is
  // unchanged, so y stays.
  EXPECT_NEAR(corner->transform().localPosition().x, 760 + 300, 1e-3f);
  EXPECT_NEAR(corner->transform().localPosition().y, -390, 1e-3f);
  EXPECT_NEAR(centred->transform().localPosition().x, 0, 1e-6f);
  EXPECT_NEAR(backdrop->GetComponent<RectTransform>()->size().x, 2520, 1e-3f);
  // A touch on the moved button still finds it.
  Vec2 at = canvas->WorldToScreen(corner->GetComponent<RectTransform>()->WorldCenter());
  EXPECT_NEAR(at.x, 2520 - 200, 1e-2f);
  EXPECT_EQ(ui->Raycast(at).object, corner);
  input->SetScreenSize({1920, 1080});
  Frame();
  // Going back must restore the first place exactly, so resizes may not add up.
  EXPECT_NEAR(corner->transform().localPosition().x, 760, 1e-3f);
}

TEST_F(CanvasLayoutTest, AWidgetMovedToAnotherParentKeepsItsNewPlace) {
  input->SetScreenSize({2520, 1080});
  Frame();
  corner->transform().SetParent(&centred->transform(), false);
  corner->transform().SetLocalPosition({10, 20, 0});
  // The earlier frame laid the widget out for the wide canvas. This one must take the new parent
  // and position as the new basis and not apply the old shift of 300 again.
  Frame();
  EXPECT_EQ(corner->transform().localPosition(), (Vec3{10, 20, 0}));
}

TEST_F(CanvasLayoutTest, TheFrozenFrameCoversTheScreenBehindEverything) {
  auto texture = std::make_shared<Texture>("Frozen", 4, 4);
  backdrop->GetComponent<RawImage>()->texture = texture;
  std::vector<UiDrawItem> items;
  ui->CollectDrawItems(items);
  // One item for each of the three graphics. Corner 0 is the bottom-left and corner 2 the
  // top-right, in screen pixels.
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].graphic, backdrop->GetComponent<RawImage>());
  EXPECT_NEAR(items[0].corners[0].x, 0, 1e-3f);
  EXPECT_NEAR(items[0].corners[0].y, 0, 1e-3f);
  EXPECT_NEAR(items[0].corners[2].x, 1920, 1e-3f);
  EXPECT_NEAR(items[0].corners[2].y, 1080, 1e-3f);
  // The stretched image takes no touches, so the title above still does.
  EXPECT_EQ(ui->Raycast(Screen({0, 0})).object, nullptr);
}

TEST_F(CanvasLayoutTest, DrawItemsComeInTreeOrderWithTintAndClip) {
  GameObject* view = AddPanel(*canvasObject, "List", {0, -200}, {400, 200});
  view->AddComponent<ScrollView>();
  GameObject* row = view->CreateChild("Row");
  row->AddComponent<RectTransform>();
  GameObject* item = AddPanel(*row, "Item", {0, 0}, {100, 100});
  item->AddComponent<Label>()->text = "12";
  corner->GetComponent<Image>()->tint = {0.5f, 1, 1, 1};
  // An inactive object gives no draw item, so the list below starts with "Gas".
  backdrop->SetActive(false);
  std::vector<UiDrawItem> items;
  ui->CollectDrawItems(items);
  std::vector<std::string> names;
  for (auto& i : items) names.push_back(i.graphic->gameObject().name());
  // "Item" comes twice because its panel image and its label are separate graphics on one object.
  // "Row" has no graphic and is left out.
  EXPECT_EQ(names, (std::vector<std::string>{"Gas", "Title", "List", "Item", "Item"}));
  EXPECT_FLOAT_EQ(items[0].color.r, 0.5f);
  EXPECT_FALSE(items[2].clipped);  // the viewport itself is not clipped
  ASSERT_TRUE(items[3].clipped);
  // The list is centred at (0, -200) and measures 400 x 200, so it reaches from (-200, -300) to
  // (200, -100).
  EXPECT_EQ(items[3].clipMin, Screen({-200, -300}));
  EXPECT_EQ(items[3].clipMax, Screen({200, -100}));
}

TEST_F(CanvasLayoutTest, StretchedChildrenFollowTheirParentsSize) {
  GameObject* bar = AddPanel(*centred, "Bar", {0, 0}, {0, 0});
  auto* rt = bar->GetComponent<RectTransform>();
  rt->anchorMin = {0, 0};
  rt->anchorMax = {0.5f, 1};
  rt->sizeDelta = {-20, 0};
  // The anchors span half of the parent's 600, and sizeDelta is added: 300 - 20 = 280. No frame
  // runs first, so size() has to work from the current anchors.
  EXPECT_FLOAT_EQ(rt->size().x, 280);
  EXPECT_FLOAT_EQ(rt->size().y, 100);
}

}  // namespace
}  // namespace cw
