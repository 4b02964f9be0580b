#pragma once
#include <memory>

namespace cw {
class Engine;
class GameObject;
class Resources;
}  // namespace cw

namespace cw::content {

// The market panel (the "MenuObjects/MarketParent" template): its own canvas above the scene's UI,
// the wallet, one exchange button per pack, the confirmation and not-enough dialogs and the shared
// close button. The game makes it once and keeps it (MarketParent::Instance / Open / Close).
std::unique_ptr<GameObject> BuildMarketTemplate(Resources& resources);

// Registers the market template, the login calendar's template ("MenuObjects/DailyReward") and
// the "MarketPreview" scene, which shows both over a plain backdrop.
void RegisterMarketContent(Engine& engine);

}  // namespace cw::content
