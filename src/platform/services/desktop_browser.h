#pragma once
#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/service_interfaces.h"

namespace cw {

// Starts a program from an argument vector (argv[0] looked up on PATH), never through a shell.
// Returns whether it started.
using ProgramLauncher = std::function<bool(const std::vector<std::string>& argv)>;

// Opens web links with the desktop's opener ("xdg-open <url>"). Only well-formed https links
// with a plain host name go out; anything else is refused and logged. The launcher is
// injectable so tests see the argument vector instead of starting a browser.
class DesktopBrowser : public BrowserService {
 public:
  static constexpr const char* kOpener = "xdg-open";

  // Without a launcher, the opener is spawned directly (posix_spawnp).
  explicit DesktopBrowser(ProgramLauncher launcher = {});
  ~DesktopBrowser() override;
  DesktopBrowser(const DesktopBrowser&) = delete;
  DesktopBrowser& operator=(const DesktopBrowser&) = delete;

  bool Open(const std::string& url) override;
  static bool IsSafeHttpsLink(std::string_view url);
  // Collects openers that have exited (called once a frame), so none lingers as a zombie.
  void ReapFinished();

 private:
  bool Spawn(const std::vector<std::string>& argv);

  ProgramLauncher launcher_;
  std::vector<pid_t> children_;
};

}  // namespace cw
