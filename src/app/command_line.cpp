#include "app/command_line.h"

#include <charconv>
#include <cstdio>

namespace cw::app {

namespace {
template <typename T>
bool ParseNumber(const std::string& s, T& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}
}  // namespace

const char* UsageText() {
  return "usage: carwright [options]\n"
         "  --headless           run without a window (automatic when there is no display)\n"
         "  --seconds S          stop after S seconds\n"
         "  --frames N           stop after N frames\n"
         "  --time-limit S       a script that is still running after S seconds fails\n"
         "  --profile PATH       profile database (default: $XDG_DATA_HOME/carwright/profile.db;\n"
         "                       :memory: keeps nothing)\n"
         "  --script FILE        play a script of commands (see README), print JSON lines\n"
         "  --settings FILE      settings file (key = value lines)\n"
         "  --window WxH         window size\n"
         "  --screenshot FILE    save the last frame as PNG before exiting\n"
         "  --scene NAME         start in this scene instead of Splash\n"
         "  --bench              print frame-time statistics at exit\n";
}

std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--bench") {
      o.bench = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--seconds") {
      float s = 0;
      if (!value(v) || !ParseNumber(v, s) || s < 0) return error = error.empty() ? "--seconds needs a number" : error, std::nullopt;
      o.seconds = s;
    } else if (a == "--frames") {
      long n = 0;
      if (!value(v) || !ParseNumber(v, n) || n < 0) return error = error.empty() ? "--frames needs a count" : error, std::nullopt;
      o.frames = n;
    } else if (a == "--time-limit") {
      float s = 0;
      if (!value(v) || !ParseNumber(v, s) || !(s > 0))
        return error = error.empty() ? "--time-limit needs a number of seconds" : error, std::nullopt;
      o.timeLimit = s;
    } else if (a == "--profile") {
      if (!value(o.profile)) return std::nullopt;
    } else if (a == "--script") {
      if (!value(o.script)) return std::nullopt;
    } else if (a == "--settings") {
      if (!value(o.settingsFile)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return std::nullopt;
    } else if (a == "--scene") {
      if (!value(o.startScene)) return std::nullopt;
    } else if (a == "--window") {
      if (!value(v)) return std::nullopt;
      size_t x = v.find('x');
      int w = 0, h = 0;
      if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) || w < 160 ||
          h < 120) {
        error = "--window needs WIDTHxHEIGHT, e.g. 1280x720";
        return std::nullopt;
      }
      o.windowWidth = w;
      o.windowHeight = h;
    } else {
      error = "unknown option " + a;
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace cw::app
