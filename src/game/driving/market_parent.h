#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw {
class Engine;
}

namespace cw::game {

// The root of the market panel. The market is made once from its template and kept across scene
// loads, so the garage and the driving scenes share one; it is published as
// TheManager::marketParent and its ShopManager as TheManager::shopManager.
class MarketParent : public Behaviour<MarketParent> {
 public:
  static constexpr std::string_view kTypeName = "MarketParent";
  static constexpr std::string_view kTemplatePath = "MenuObjects/MarketParent";

  Ref<GameObject> panel;  // the anchored window the driving scene moves into view

  void Awake() override;
  void Start() override;

  // The market, made hidden from its template on first use. Null (logged) without the template.
  static GameObject* Instance(Engine& engine);
  // Fades the market in and shows it.
  static GameObject* Open(Engine& engine);
  // Hides the market, if there is one.
  static void Close();
};

}  // namespace cw::game
