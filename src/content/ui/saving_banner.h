#pragma once
#include <string>
#include <string_view>

#include "platform/core/engine_system.h"
#include "platform/core/object.h"

namespace cw {
class GameObject;
class Label;
struct StoreHealth;
}  // namespace cw

namespace cw::content {

// The text of the saving banner for a store health: "Progress is not being saved: <reason>" while
// commits fail, empty otherwise (recovered profiles are told once by the garage instead).
std::string SavingBannerText(const StoreHealth& health);

// A strip across the top of every scene, over every panel, for as long as the profile cannot be
// saved; it goes away by itself when saving works again. It follows the store's health each frame
// (a change of generation) and is rebuilt in a new scene while the fault lasts. Published as
// "SavingBanner.shown" and "SavingBanner.text".
class SavingBannerSystem : public EngineSystem {
 public:
  static constexpr std::string_view kObjectName = "SavingBanner";

  explicit SavingBannerSystem(Engine& engine);
  void OnAfterLateUpdate(Engine& engine) override;

  bool shown() const;
  const std::string& text() const { return text_; }

 private:
  void Build(Engine& engine);

  std::string text_;
  uint64_t generation_ = ~uint64_t{0};
  Ref<GameObject> banner_;
  Ref<Label> label_;
};

}  // namespace cw::content
