/*
 * Checks a link, then hands it to the desktop's opener as a separate process without waiting for
 * it. Open refuses a bad link before anything starts; Spawn records the child's pid, and
 * ReapFinished later collects exited children without blocking. Success means that the opener
 * started, not that a page appeared.
 */
#include "platform/services/desktop_browser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/core/log.h"

extern char** environ;

namespace cw {

namespace {
constexpr size_t kMaxLinkLength = 2048;

bool HostChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}
}  // namespace

DesktopBrowser::DesktopBrowser(ProgramLauncher launcher) : launcher_(std::move(launcher)) {}

DesktopBrowser::~DesktopBrowser() { ReapFinished(); }

bool DesktopBrowser::IsSafeHttpsLink(std::string_view url) {
  constexpr std::string_view scheme = "https://";
  if (url.size() <= scheme.size() || url.size() > kMaxLinkLength) return false;
  // Upper-case schemes pass too. The cast matters because tolower is undefined for a negative
  // char.
  for (size_t i = 0; i < scheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
  // Printable ASCII only: spaces, controls and raw non-ASCII must come percent-encoded.
  for (char c : url)
    if (c <= 0x20 || c >= 0x7f) return false;
  std::string_view rest = url.substr(scheme.size());
  std::string_view authority = rest.substr(0, std::min(rest.find_first_of("/?#"), rest.size()));
  // A plain host with an optional port: no user part ("https://bank@evil"), no bracketed literals.
  size_t colon = authority.find(':');
  // With no colon, npos makes this the whole authority. Otherwise all after the first colon is the
  // port, so a second colon fails the digit test.
  std::string_view host = authority.substr(0, colon);
  if (host.empty() || host.front() == '.' || host.front() == '-') return false;
  if (!std::all_of(host.begin(), host.end(), HostChar)) return false;
  if (colon != std::string_view::npos) {
    std::string_view port = authority.substr(colon + 1);
    if (port.empty() || port.size() > 5 ||
        !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return false;
    // At most five digits get here, so stoi cannot overflow: "99999" converts and then fails the
    // range check.
    int number = std::stoi(std::string(port));
    if (number < 1 || number > 65535) return false;
  }
  return true;
}

bool DesktopBrowser::Open(const std::string& url) {
  if (!IsSafeHttpsLink(url)) {
    LogWarning("browser: refused to open a link that is not a plain https address ({} characters)", url.size());
    return false;
  }
  std::vector<std::string> argv = {kOpener, url};
  bool started = launcher_ ? launcher_(argv) : Spawn(argv);
  if (!started) LogWarning("browser: could not start {} for {}", kOpener, url);
  return started;
}

bool DesktopBrowser::Spawn(const std::vector<std::string>& argv) {
  ReapFinished();
  std::vector<char*> args;
  // These pointers borrow the strings in argv, which outlive the call. The const_cast only suits
  // the signature: posix_spawnp does not modify them.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The opener gets no input and none of the game's files (the profile database among them).
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
  // Closes descriptors from 3 up; standard output and error stay shared with the game.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
#endif
  pid_t pid = 0;
  // The error code is the return value, not errno, so the message below is made from rc.
  int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    LogWarning("browser: starting {} failed: {}", argv[0], std::strerror(rc));
    return false;
  }
  children_.push_back(pid);
  return true;
}

void DesktopBrowser::ReapFinished() {
  std::erase_if(children_, [](pid_t pid) {
    int status = 0;
    // WNOHANG gives 0 for a child still running, which keeps it listed. ECHILD means there is no
    // such child left to collect, so its pid is dropped as well.
    pid_t r = waitpid(pid, &status, WNOHANG);
    return r == pid || (r < 0 && errno == ECHILD);
  });
}

}  // namespace cw
