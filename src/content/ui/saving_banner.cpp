/*
 * Keeps a red warning strip on screen while the profile store reports failing commits. Each late
 * update compares the store's health generation with the last one seen, and a new one refreshes
 * the stored text. That text then decides everything: empty means no fault, so the strip is built
 * only for a non-empty text and is hidden, not destroyed, once the text becomes empty.
 */
#include "content/ui/saving_banner.h"

#include "content/ui/ui_kit.h"
#include "platform/core/engine.h"
#include "platform/core/inspector.h"
#include "platform/core/log.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace cw::content {

using namespace ui;

namespace {
constexpr int kSortOrder = 100;  // above the market (20) and every scene canvas
constexpr Vec2 kSize{860, 60};
}  // namespace

// Any status but CommitFailing gives an empty string, which the system reads as nothing to show.
std::string SavingBannerText(const StoreHealth& health) {
  if (health.status != StoreStatus::CommitFailing) return {};
  std::string reason = health.reason.empty() ? std::string("the profile cannot be written") : health.reason;
  return "Progress is not being saved: " + reason;
}

SavingBannerSystem::SavingBannerSystem(Engine& engine) {
  engine.inspector().Publish("SavingBanner.shown", [this] { return InspectValue(shown()); });
  engine.inspector().Publish("SavingBanner.text", [this] { return InspectValue(text_); });
}

bool SavingBannerSystem::shown() const {
  GameObject* banner = banner_.Get();
  return banner && banner->activeSelf();
}

void SavingBannerSystem::OnAfterLateUpdate(Engine& engine) {
  KeyValueStore* store = engine.services().store;
  if (!store) return;
  const StoreHealth& health = store->Health();
  const bool changed = health.generation != generation_;
  if (changed) {
    // The text is kept even when no scene is active, so a later frame can still build the banner
    // although the generation no longer differs.
    generation_ = health.generation;
    text_ = SavingBannerText(health);
  }
  // A scene change takes the banner with it: build it again while the fault lasts.
  if (!text_.empty() && !banner_.Get() && engine.activeScene()) Build(engine);
  // Build puts the current text into a new label itself, so the lines below matter only when the
  // health has changed.
  if (!changed) return;
  if (Label* label = label_.Get()) label->text = text_;
  if (GameObject* banner = banner_.Get()) banner->SetActive(!text_.empty());
}

void SavingBannerSystem::Build(Engine& engine) {
  Scene& scene = *engine.activeScene();
  GameObject* root = scene.CreateObject(std::string(kObjectName));
  root->AddComponent<Canvas>()->sortOrder = kSortOrder;
  GameObject* strip = Node(*root, "Strip", {0, -104}, kSize, kTop);
  Image* back =
      Panel(*strip, {.name = "Back", .position = {0, 0}, .size = kSize, .color = palette::kRed, .radius = 32});
  back->raycastTarget = false;
  IconImage(back->gameObject(), "Icon", Icon::Warning, {22, 0}, 40, palette::kText, kLeft);
  // The icon ends at 22 + 40 = 62 and the text starts at 76; it is 760 wide and so ends at 836, 24
  // short of the strip's right end.
  Label* label = Text(back->gameObject(), {.name = "Text",
                                           .text = text_,
                                           .position = {76, 0},
                                           .size = {kSize.x - 100, kSize.y - 8},
                                           .fontSize = 24,
                                           .color = palette::kText,
                                           .bold = true,
                                           .alignment = TextAlignment::MiddleLeft,
                                           .anchor = kLeft});
  label->raycastTarget = false;
  banner_ = root;
  label_ = label;
}

}  // namespace cw::content
