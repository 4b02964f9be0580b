#include "app/game_app.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <iostream>
#include <memory>
#include <optional>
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
#ifdef CW_VERSION
constexpr const char* kVersionNumber = CW_VERSION;
#else
constexpr const char* kVersionNumber = "?";
#endif

bool HasDisplay() {
  // An explicit SDL video driver (the offscreen one in CI) counts as a display.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
    if (const char* v = std::getenv(name); v && *v) return true;
  return false;
}

// The scenes a run can start in, one a line, for --help and an unknown --scene.
std::string SceneList(Engine& engine) {
  std::string list;
  for (const std::string& name : engine.scenes().Names()) list += "  " + name + "\n";
  return list;
}

std::string SceneList() {
  Engine engine(Services{});
  content::RegisterContent(engine);
  return SceneList(engine);
}

// Files named on the command line must be there before anything starts.
std::optional<std::string> CheckFiles(const Options& options) {
  auto check = [](const std::string& path, const char* what) -> std::optional<std::string> {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::string(what) + " " + path + " does not exist";
    if (std::filesystem::is_directory(path, ec)) return std::string(what) + " " + path + " is a directory, not a file";
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
      std::fclose(f);
      return std::nullopt;
    }
    return std::string(what) + " " + path + " cannot be read";
  };
  if (!options.script.empty())
    if (auto e = check(options.script, "the script")) return e;
  if (!options.settingsFile.empty())
    if (auto e = check(options.settingsFile, "the settings file")) return e;
  return std::nullopt;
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
    std::printf("%s\nScenes:\n%s", UsageText(), SceneList().c_str());
    return 0;
  }
  if (options->version) {
    std::fputs(VersionText(), stdout);
    return 0;
  }
  if (auto problem = CheckFiles(*options)) {
    std::fprintf(stderr, "carwright: %s\n", problem->c_str());
    return 2;
  }

  const bool headless = options->headless || !HasDisplay() || !WindowBackendAvailable();
  // A window and the profile open side by side, each taking tens of milliseconds: the profile on a
  // thread, the window here (SDL wants its video on the main thread), hidden until the game has
  // read the player's display choices from the profile.
  std::unique_ptr<GameServices> opened;
  EarlyWindowPtr early;
  if (headless) {
    opened = std::make_unique<GameServices>(*options);
  } else {
    auto opening = std::async(std::launch::async, [&options] { return std::make_unique<GameServices>(*options); });
    early = OpenWindowEarly(*options);
    opened = opening.get();
  }
  GameServices& services = *opened;
  if (!services.startError.empty()) {
    std::fprintf(stderr, "carwright: %s\n", services.startError.c_str());
    return 1;
  }
  Engine engine(services.Context());
  InstallPlatformSystems(engine, services);
  content::RegisterContent(engine);
  PublishAppState(engine);
  if (!engine.scenes().Has(options->startScene)) {
    std::fprintf(stderr, "carwright: no scene named \"%s\"; the scenes are:\n%s", options->startScene.c_str(),
                 SceneList(engine).c_str());
    return 2;
  }

  {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    LogInfo("carwright {}, profile {}, video {}", kVersionNumber, services.profilePath,
            headless            ? "none (headless)"
            : driver && *driver ? driver
                                : "SDL's default");
  }
  if (!headless) {
    return RunWindowed(engine, services, *options, std::move(early));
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
