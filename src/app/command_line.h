#pragma once
#include <optional>
#include <string>
#include <vector>

namespace cw::app {

struct Options {
  bool headless = false;
  std::optional<float> seconds;  // stop after this much unscaled time
  std::optional<long> frames;    // stop after this many frames
  // A script still running after this much unscaled time fails the run; none by default.
  std::optional<float> timeLimit;
  std::string profile;  // empty: the default location; ":memory:" keeps nothing
  std::string script;
  std::string settingsFile;
  std::string screenshot;  // save the last frame here before exiting
  int windowWidth = 1280, windowHeight = 720;
  bool bench = false;
  std::string startScene = "Splash";
  bool help = false;
  bool version = false;
};

// Parses the command line (GNU style, getopt_long: --opt=value or --opt value); on a bad argument
// returns nullopt and fills `error`.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
const char* UsageText();
const char* VersionText();

}  // namespace cw::app
