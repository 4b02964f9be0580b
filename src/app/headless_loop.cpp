/*
 * Steps the engine in fixed frames until a script, a frame count, a time limit or a quit request
 * ends the run. A script's commands run before each frame, so that frame already sees their
 * effect; without a script, scene changes are printed instead. The exit code is 2 when the run
 * cannot start, 1 when the script had failures and 0 otherwise.
 */
#include "app/headless_loop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <vector>

#include "app/script_hooks.h"
#include "app/script_runner.h"
#include "app/start_clock.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace cw::app {

namespace {
// Prints each scene change of a headless demo run, so a person can follow what happened.
class SceneChangePrinter : public EngineSystem {
 public:
  void OnSceneLoaded(Engine& engine, Scene& scene) override {
    std::printf("[%7.2fs] scene %s\n", engine.time().unscaledTime, scene.name().c_str());
    std::fflush(stdout);
  }
};
}  // namespace

int RunHeadless(Engine& engine, GameServices& services, const Options& options) {
  constexpr float kFrame = 1.0f / 60.0f;
  std::unique_ptr<ScriptRunner> script;
  if (!options.script.empty()) {
    script = std::make_unique<ScriptRunner>(engine, MakeScriptHooks(engine, services), std::cout);
    std::string error;
    if (!script->LoadFile(options.script, error)) {
      std::fprintf(stderr, "carwright: %s\n", error.c_str());
      return 2;
    }
  } else {
    engine.AddSystem(std::make_unique<SceneChangePrinter>());
  }
  if (!options.screenshot.empty()) {
    std::fprintf(stderr, "carwright: --screenshot needs a window; this run is headless (no display)\n");
    return 2;
  }
  engine.LoadSceneNow(options.startScene);

  // A script runs until its last command or `quit` (or --time-limit, which fails the run); a
  // plain run defaults to 10 s.
  float maxSeconds = options.seconds.value_or(script ? INFINITY : 10.0f);
  // -1 means no frame limit, while 0 ends the run before its first frame.
  long maxFrames = options.frames.value_or(-1);
  std::vector<double> frameMs;
  double garageMs = -1;
  while (!engine.QuitRequested()) {
    if (script) {
      script->Step();
      // TimeLimitReached records a failure when it returns true, so it comes last, after the
      // normal ways to end.
      if (script->QuitRequested() || script->Finished() || script->TimeLimitReached(options.timeLimit)) break;
    }
    if (maxFrames >= 0 && engine.time().frameCount >= maxFrames) break;
    // The tolerance absorbs rounding in the summed 1/60 s steps: a 10 s run whose clock reads
    // 9.99995 after 600 frames stops there and not one frame later.
    if (engine.time().unscaledTime + 1e-4f >= maxSeconds) break;
    // Read before the frame, so the time is taken once the first frame that began in the garage is
    // done.
    const bool inGarage = options.bench && garageMs < 0 && engine.activeSceneName() == "MainGarage";
    auto t0 = std::chrono::steady_clock::now();
    engine.Frame(kFrame);
    if (options.bench)
      frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    if (inGarage) garageMs = MillisecondsSinceStart();
  }
  engine.CommitStore();
  if (options.bench && !frameMs.empty()) {
    std::sort(frameMs.begin(), frameMs.end());
    // With 600 sorted frames the median is index 300 and p99 is index 594; both indexes stay below
    // the size for any count above zero.
    std::printf("frames %zu  median %.3f ms  p99 %.3f ms  max %.3f ms\n", frameMs.size(), frameMs[frameMs.size() / 2],
                frameMs[frameMs.size() * 99 / 100], frameMs.back());
    // Simulated seconds per wall-clock second, start-up included.
    double wallMs = MillisecondsSinceStart();
    std::printf("simulated %.1f s in %.1f ms (start-up included): %.0fx real time\n", engine.time().unscaledTime,
                wallMs, engine.time().unscaledTime * 1000.0 / wallMs);
    if (garageMs >= 0) std::printf("start -> garage interactive %.1f ms\n", garageMs);
  }
  return script && script->Failures() > 0 ? 1 : 0;
}

}  // namespace cw::app
