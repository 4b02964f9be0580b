/*
 * Gives each test a fresh engine: SetUp wires it to the fixture's own store, clock and settings,
 * LoadScene registers a scene builder and loads it at once, and Frames or Seconds advance it by
 * explicit time steps.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/settings.h"
#include "platform/store/memory_store.h"

namespace cw::testing {

// An engine with an in-memory profile and one scene, "Test", built by `build`.
class EngineFixture : public ::testing::Test {
 protected:
  MemoryStore store;
  Clock clock;
  Settings settings;
  // Declared last so that it is destroyed before the services whose addresses it was given.
  std::unique_ptr<Engine> engine;

  void SetUp() override {
    Services services;
    services.store = &store;
    services.clock = &clock;
    services.settings = &settings;
    engine = std::make_unique<Engine>(services);
  }
  void TearDown() override { engine.reset(); }

  Scene& LoadScene(std::function<void(Scene&)> build = {}, const std::string& name = "Test") {
    engine->scenes().Register(name, [build](Scene& s) {
      if (build) build(s);
    });
    engine->LoadSceneNow(name);
    return *engine->activeScene();
  }
  void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) engine->Frame(dt);
  }
  void Seconds(float s, float dt = 1.0f / 60.0f) {
    int n = static_cast<int>(s / dt + 0.5f);
    Frames(n, dt);
  }
};

}  // namespace cw::testing
