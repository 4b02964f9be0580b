// TheManager's career and economy rules: leagues, bets, level points, prices, the rewarded gate.
#include <array>

#include "game/core/profile_store.h"
#include "game/core/the_manager.h"
#include "game/core/wallet.h"
#include "platform/core/engine.h"
#include "platform/core/math.h"

namespace cw::game {

namespace {
constexpr float kRewardedVideoGapSeconds = 1800;

ProfileStore Profile(Engine& engine) { return ProfileStore(*engine.services().store); }

// Bets by event level 0…10; any other level bets the base.
constexpr std::array<int, 11> kCashBetByEventLevel = {100, 100, 200, 500, 1000, 1500, 2000, 3000, 4000, 6000, 10000};
constexpr int kBaseCashBet = 100;

int CashBetForEventLevel(int eventLevel) {
  if (eventLevel < 0 || eventLevel >= static_cast<int>(kCashBetByEventLevel.size())) return kBaseCashBet;
  return kCashBetByEventLevel[static_cast<size_t>(eventLevel)];
}
}  // namespace

int TheManager::currentCup(Engine& engine) {
  ProfileStore profile = Profile(engine);
  // The prefix comes from the stored name, which nothing writes: in practice the key is "Cup".
  std::string prefix = profile.Get(keys::CurrentPlayerName);
  return profile.Raw().GetInt(PlayerKey(prefix, keys::Cup.name), keys::Cup.fallback);
}

std::string_view TheManager::currentLeague(int cup) {
  std::string_view league = leagues[0];
  for (int index = 0; index < kLeagueCount; ++index)
    if (requiredCups[index] <= cup) league = leagues[index];
  return league;
}

int TheManager::currentEventLevel(Engine& engine, std::string_view /*league*/) {
  return Profile(engine).GetForPlayer(currentPlayerName, keys::CurrentEventLevel);
}

int TheManager::desiredCashBet(Engine& engine) {
  return CashBetForEventLevel(currentEventLevel(engine, currentLeague(currentCup(engine))));
}

float TheManager::currentCarAttraction(Engine& engine) {
  return Profile(engine).GetForCar(currentCarID, keys::CurrentCarAttraction);
}

float TheManager::currentCarPointMultiplier(Engine& engine) {
  return Profile(engine).GetForCar(currentCarID, keys::CurrentCarPointMultiplier);
}

float TheManager::currentLevelPointMultiplier(Engine& engine) {
  return currentCarPointMultiplier(engine) * ((currentCarAttraction(engine) + 100.0f) / 100.0f);
}

void TheManager::AddLevelPoints(Engine& engine, float levelPoint) {
  float points = currentLevelPointMultiplier(engine) * levelPoint;
  ProfileStore profile = Profile(engine);
  const int64_t total = profile.GetForPlayer(currentPlayerName, keys::LevelPoint);
  // In 64 bits and held to the int32 range, as money is: a huge total must not wrap around.
  profile.SetForPlayer(currentPlayerName, keys::LevelPoint, Wallet::Saturate(total + RoundToInt(points)));
}

int TheManager::partPrice(int price) {
  float level = static_cast<float>(currentCarLevel);
  return RoundToInt(level * level * static_cast<float>(price) * 4.0f);
}

int TheManager::paintPrice(int price) { return Wallet::Saturate(static_cast<int64_t>(price) * currentCarLevel); }

bool TheManager::shouldRewardedVideoEnabled(Engine& engine) {
  return engine.time().time - lastWatchedRewarded > kRewardedVideoGapSeconds;
}

}  // namespace cw::game
