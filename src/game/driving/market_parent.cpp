#include "game/driving/market_parent.h"

#include "game/core/the_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace cw::game {

void MarketParent::Awake() {
  TheManager::marketParent = &gameObject();
  if (!transform().parent()) engine().DontDestroyOnLoad(gameObject());
}

void MarketParent::Start() {
  // Made inside a scene's UI, the market would take that whole tree along into every scene:
  // it stands on its own instead. (Not in Awake: that runs while the parent activates its children.)
  if (!transform().parent()) return;
  transform().SetParent(nullptr, false);
  engine().DontDestroyOnLoad(gameObject());
}

GameObject* MarketParent::Instance(Engine& engine) {
  if (GameObject* market = TheManager::marketParent.Get()) return market;
  GameObject* original = engine.resources().Load(kTemplatePath);
  if (!original) {
    LogOnce(LogLevel::Error, "market template missing", "market: the template \"{}\" is not registered", kTemplatePath);
    return nullptr;
  }
  // Straight into the surviving objects: its creation runs now even while a scene is being built.
  GameObject* market = engine.persistentScene().Instantiate(*original);
  TheManager::marketParent = market;
  market->SetActive(false);
  return market;
}

GameObject* MarketParent::Open(Engine& engine) {
  GameObject* market = Instance(engine);
  if (!market) return nullptr;
  TheManager::AlphaTweener(market);
  market->SetActive(true);
  return market;
}

void MarketParent::Close() {
  if (GameObject* market = TheManager::marketParent.Get()) market->SetActive(false);
}

}  // namespace cw::game
