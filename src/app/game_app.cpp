#include "app/game_app.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game_services.h"
#include "app/headless_loop.h"
#include "app/script_runner.h"
#include "content/content.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace cw::app {

namespace {
bool HasDisplay() {
  // An explicit SDL video driver (the offscreen one in CI) counts as a display.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
    if (const char* v = std::getenv(name); v && *v) return true;
  return false;
}
}  // namespace

int Run(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = ParseCommandLine(args, error);
  if (!options) {
    std::fprintf(stderr, "carwright: %s\n%s", error.c_str(), UsageText());
    return 2;
  }
  if (options->help) {
    std::fputs(UsageText(), stdout);
    return 0;
  }

  GameServices services(*options);
  Engine engine(services.Context());
  InstallPlatformSystems(engine, services);
  content::RegisterContent(engine);
  PublishAppState(engine);

  bool headless = options->headless || !HasDisplay() || !WindowBackendAvailable();
  if (!options->headless && !headless) {
    return RunWindowed(engine, services, *options);
  }
  if (!options->headless) {
    if (HasDisplay()) {
      LogInfo("the window backend is not part of this build; running headless");
    } else {
      LogInfo("no display found; running headless (pass --headless to silence this)");
    }
  }
  return RunHeadless(engine, services, *options);
}

}  // namespace cw::app
