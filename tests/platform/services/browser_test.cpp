// Links go to the desktop opener as an argument vector, and only plain https links go at all.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/desktop_browser.h"

namespace cw {
namespace {

TEST(BrowserTest, OpensAnHttpsLinkWithTheOpenerAndTheLinkAsOneArgument) {
  std::vector<std::vector<std::string>> calls;
  DesktopBrowser browser([&](const std::vector<std::string>& argv) {
    calls.push_back(argv);
    return true;
  });
  const std::string link = "https://carwright.example.org/privacy?lang=en&x=$(reboot)#top";
  EXPECT_TRUE(browser.Open(link));
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], (std::vector<std::string>{"xdg-open", link}));
}

TEST(BrowserTest, RefusesAnythingButAPlainHttpsLink) {
  int calls = 0;
  DesktopBrowser browser([&](const std::vector<std::string>&) {
    ++calls;
    return true;
  });
  const std::string refused[] = {
      "http://carwright.example.org/",  // not https
      "file:///etc/passwd",
      "javascript:alert(1)",
      "https://",  // no host
      "https:///path",
      "https://user@evil.example/",  // a user part hides the real host
      "https://[::1]/",
      "https://exa mple.org/",            // raw space
      "https://example.org/\nrm -rf",     // control character
      "https://example.org/caf\xc3\xa9",  // raw non-ASCII
      "https://-example.org/",
      "https://example.org:99999/",
      "https://example.org:/",
      " https://example.org/",
      "",
      "https://example.org/" + std::string(3000, 'a'),
  };
  for (const std::string& url : refused) EXPECT_FALSE(browser.Open(url)) << url;
  EXPECT_EQ(calls, 0);
  for (const char* ok : {"https://example.org", "HTTPS://Example.ORG/Path", "https://example.org:8443/a%20b"})
    EXPECT_TRUE(DesktopBrowser::IsSafeHttpsLink(ok)) << ok;
}

TEST(BrowserTest, AFailingOpenerIsReportedAsFailure) {
  DesktopBrowser browser([](const std::vector<std::string>&) { return false; });
  EXPECT_FALSE(browser.Open("https://example.org/"));
}

// The real spawn path, with a stand-in opener first on PATH: the link reaches it as one argument
// and nothing in it is run by a shell.
TEST(BrowserTest, SpawnedOpenerGetsTheLinkVerbatim) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("cw_browser_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::path out = dir / "args.txt", marker = dir / "pwned";
  {
    std::ofstream script(dir / "xdg-open");
    script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << out.string() << ".tmp'\nmv '"
           << out.string() << ".tmp' '" << out.string() << "'\n";
  }
  fs::permissions(dir / "xdg-open", fs::perms::owner_all);
  std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);

  DesktopBrowser browser;
  // Through a shell, ${IFS} would become a space and touch would make the marker.
  std::string link = "https://example.org/?q=$(touch${IFS}" + marker.string() + ")&r=`id`;x|y";
  bool opened = browser.Open(link);
  ::setenv("PATH", oldPath.c_str(), 1);
  ASSERT_TRUE(opened);
  for (int i = 0; i < 500 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(out);
  std::string line, all;
  int lines = 0;
  while (std::getline(in, line)) {
    all = line;
    ++lines;
  }
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(all, link);
  EXPECT_FALSE(fs::exists(marker));
  for (int i = 0; i < 100; ++i) {
    browser.ReapFinished();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace cw
