#pragma once

namespace cw {
class Engine;
class Scene;
}  // namespace cw

namespace cw::content {

// "MarketPreview": the login calendar and the market over a plain garage backdrop, with a wallet
// and a market and a calendar button, to look at and script both away from the garage.
void BuildMarketPreviewScene(Scene& scene);
void RegisterMarketPreviewScene(Engine& engine);

}  // namespace cw::content
