#pragma once
// The game as a headless benchmark runs it: the platform's systems and the content registered,
// on a profile kept in memory so no run touches the player's.
#include "app/command_line.h"
#include "app/game_services.h"
#include "content/content.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"

namespace cw::bench {

inline app::Options MemoryProfileOptions() {
  app::Options options;
  options.headless = true;
  options.profile = ":memory:";
  return options;
}

struct HeadlessGame {
  app::GameServices services;
  Engine engine;

  HeadlessGame() : services(MemoryProfileOptions()), engine(services.Context()) {
    app::InstallPlatformSystems(engine, services);
    content::RegisterContent(engine);
  }
};

// Objects in the active scene, inactive ones included.
inline int CountSceneObjects(const Engine& engine) {
  int n = 0;
  auto count = [&n](auto& self, const GameObject& o) -> void {
    ++n;
    for (const auto& c : o.children()) self(self, *c);
  };
  for (const auto& root : engine.activeScene()->roots()) count(count, *root);
  return n;
}

}  // namespace cw::bench
