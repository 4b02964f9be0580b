/*
 * Turns the program's arguments into an Options value, or into an error message and nullopt. The
 * arguments are copied behind a program name and walked by getopt_long, whose result code picks
 * the case that checks a value and stores it. A repeated option overwrites the earlier value, and
 * the first bad argument ends the parse with nothing returned. getopt keeps its position and
 * current value in globals, so two parses must not overlap.
 */
#include "app/command_line.h"

#include <getopt.h>

#include <charconv>
#include <cstdio>

namespace cw::app {

namespace {
// The whole text must be a number: from_chars stops at the x of "12x", so the end pointer check
// refuses it. Empty text, a leading space or plus sign, and a value out of T's range are refused
// too.
template <typename T>
bool ParseNumber(const std::string& s, T& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}

// Codes start above the range of a char, so a long option can't be mistaken for 'h' or for the ':'
// and '?' that getopt_long returns on errors.
enum Option : int {
  kHeadless = 1000,
  kSeconds,
  kFrames,
  kTimeLimit,
  kProfile,
  kScript,
  kSettings,
  kWindow,
  kScreenshot,
  kScene,
  kBench,
  kVersion,
};

constexpr option kLongOptions[] = {
    {"headless", no_argument, nullptr, kHeadless},
    {"seconds", required_argument, nullptr, kSeconds},
    {"frames", required_argument, nullptr, kFrames},
    {"time-limit", required_argument, nullptr, kTimeLimit},
    {"profile", required_argument, nullptr, kProfile},
    {"script", required_argument, nullptr, kScript},
    {"settings", required_argument, nullptr, kSettings},
    {"window", required_argument, nullptr, kWindow},
    {"screenshot", required_argument, nullptr, kScreenshot},
    {"scene", required_argument, nullptr, kScene},
    {"bench", no_argument, nullptr, kBench},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, kVersion},
    {nullptr, 0, nullptr, 0},
};

// The table's all-null last entry has no name, hence the test before the code is compared.
const char* NameOf(int code) {
  for (const option& o : kLongOptions)
    if (o.name && o.val == code) return o.name;
  return "?";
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
         "  --scene NAME         start in this scene instead of Splash (see the list below)\n"
         "  --bench              print frame-time statistics at exit\n"
         "  -h, --help           print this help and exit\n"
         "  --version            print the version and exit\n"
         "Values follow the option as --opt=value or --opt value.\n";
}

const char* VersionText() {
#ifdef CW_VERSION
  return "carwright " CW_VERSION "\n";
#else
  return "carwright\n";
#endif
}

std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
  Options o;
  std::vector<std::string> copies;
  copies.reserve(args.size() + 1);
  copies.emplace_back("carwright");
  copies.insert(copies.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // getopt_long wants mutable char pointers. They point into copies, which must not grow from here
  // on, as a reallocation would leave them dangling.
  for (std::string& s : copies) argv.push_back(s.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(copies.size());

  optind = 0;  // GNU: start over (the parser keeps state between calls)
  opterr = 0;  // the messages are ours
  auto fail = [&](std::string message) {
    error = std::move(message);
    return std::nullopt;
  };
  int code = 0;
  // The plus stops at the first word that is not an option instead of reordering argv; the colon
  // makes a missing value come back as ':' rather than '?'.
  while ((code = getopt_long(argc, argv.data(), "+:h", kLongOptions, nullptr)) != -1) {
    // optarg is null for an option that takes no value, and a string can't be built from null.
    const std::string value = optarg ? optarg : "";
    switch (code) {
      case kHeadless:
        o.headless = true;
        break;
      case kBench:
        o.bench = true;
        break;
      case 'h':
        o.help = true;
        break;
      case kVersion:
        o.version = true;
        break;
      case kSeconds: {
        float s = 0;
        // Written as a negation so that "nan", which from_chars accepts, is refused too.
        if (!ParseNumber(value, s) || !(s >= 0)) return fail("--seconds needs a number");
        o.seconds = s;
        break;
      }
      case kFrames: {
        long n = 0;
        if (!ParseNumber(value, n) || n < 0) return fail("--frames needs a count");
        o.frames = n;
        break;
      }
      case kTimeLimit: {
        float s = 0;
        if (!ParseNumber(value, s) || !(s > 0)) return fail("--time-limit needs a number of seconds");
        o.timeLimit = s;
        break;
      }
      case kProfile:
        o.profile = value;
        break;
      case kScript:
        o.script = value;
        break;
      case kSettings:
        o.settingsFile = value;
        break;
      case kScreenshot:
        o.screenshot = value;
        break;
      case kScene:
        o.startScene = value;
        break;
      case kWindow: {
        size_t x = value.find('x');
        int w = 0, h = 0;
        // For "1280x720" x is 4, leaving "1280" and "720". "1280x720x2" fails because "720x2" is
        // not wholly a number.
        if (x == std::string::npos || !ParseNumber(value.substr(0, x), w) || !ParseNumber(value.substr(x + 1), h) ||
            w < 160 || h < 120)
          return fail("--window needs WIDTHxHEIGHT, e.g. 1280x720");
        o.windowWidth = w;
        o.windowHeight = h;
        break;
      }
      // optopt holds the option's code from the table, which NameOf turns back into its name.
      case ':':
        return fail(std::string("--") + NameOf(optopt) + " needs a value");
      default: {
        // optind has moved past the word getopt refused.
        const int at = optind - 1;
        return fail("unknown option " + std::string(at > 0 && at < argc ? argv[static_cast<size_t>(at)] : "?"));
      }
    }
  }
  if (optind < argc) return fail("unexpected argument " + std::string(argv[static_cast<size_t>(optind)]));
  return o;
}

}  // namespace cw::app
