#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "platform/store/open_profile_store.h"
#include "store_test_support.h"

#if defined(__SANITIZE_ADDRESS__)
#define CW_STORE_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CW_STORE_SANITIZED 1
#endif
#endif

namespace cw {
namespace {

// CI kills 1,000 times (100 under sanitizers); CW_STORE_KILLS=N changes it for a local run.
int KillCount() {
#ifdef CW_STORE_SANITIZED
  int kills = 100;
#else
  int kills = 1000;
#endif
  if (const char* env = std::getenv("CW_STORE_KILLS")) kills = std::max(1, std::atoi(env));
  return kills;
}

constexpr int kKillsPerProfile = 100;
constexpr int32_t kStartCash = 1'000'000'000;
constexpr int32_t kPrice = 7;

std::string CarId(int32_t n) {
  char id[16];
  std::snprintf(id, sizeof id, "%03d", n);
  return id;
}

// The child: buys one car per frame, forever, reporting the cars each frame's commit tries to save
// (negative) and then each count Commit() confirmed. A commit that waits for a checkpoint's lock
// keeps its frame pending, so the next commit that works saves several frames at once.
[[noreturn]] void Shop(const std::string& path, int report_fd) {
  test::LogCapture quiet;  // recovery messages are the parent's to judge
  auto store = OpenProfileStore(path);
  for (;;) {
    int32_t next = store->GetInt("OwnedCars");
    std::string id = CarId(next);
    store->SetInt("Cash", store->GetInt("Cash", kStartCash) - kPrice);
    store->SetInt(id, 1);
    store->SetString(id + "CurrentRimID", "010");
    store->SetString(id + "CurrentBodyColor", "AAAAgD8AAIA/AACAPwAAgD8=");
    store->SetFloat(id + "CurrentBodySoftness", 0.97f);
    store->SetInt("OwnedCars", next + 1);
    int32_t trying = -(next + 1);
    if (::write(report_fd, &trying, sizeof trying) != sizeof trying) _exit(2);
    if (store->Commit()) {
      int32_t committed = next + 1;
      if (::write(report_fd, &committed, sizeof committed) != sizeof committed) _exit(2);
    }
    if (::getppid() == 1) _exit(3);  // the test runner died
  }
}

struct Reports {
  int32_t committed = -1;  // the last count Commit() confirmed
  int32_t tried = -1;      // the most a commit tried to save
};

Reports ReadReports(int fd) {
  Reports reports;
  int32_t value = 0;
  while (::read(fd, &value, sizeof value) == sizeof value) {
    if (value >= 0) {
      reports.committed = value;
    } else {
      reports.tried = std::max(reports.tried, -value);
    }
  }
  return reports;
}

// Checks every purchase in the profile is whole. Returns the number of cars owned.
int32_t CheckConsistent(const KeyValueStore& store) {
  int32_t owned = store.GetInt("OwnedCars");
  EXPECT_EQ(store.GetInt("Cash", kStartCash), kStartCash - kPrice * owned);
  for (int32_t n = 0; n < owned; ++n) {
    std::string id = CarId(n);
    if (store.GetInt(id) != 1 || store.GetString(id + "CurrentRimID") != "010" ||
        store.GetString(id + "CurrentBodyColor") != "AAAAgD8AAIA/AACAPwAAgD8=" ||
        store.GetFloat(id + "CurrentBodySoftness") != 0.97f) {
      ADD_FAILURE() << "car " << id << " is owned but its keys are missing";
      break;
    }
  }
  EXPECT_FALSE(store.HasKey(CarId(owned))) << "a car was marked owned without being paid for";
  return owned;
}

TEST(StoreCrash, KillingTheGameAtAnyMomentNeverLeavesHalfAPurchase) {
  test::TempDir dir;
  std::mt19937 random(12345);
  // Up to 40 ms covers opening (checks, backups) as well as frames of buying.
  std::uniform_int_distribution<int> delay_us(0, 40'000);
  std::string path;
  int32_t owned = 0;  // in the current profile
  int32_t kept = 0;   // in the earlier ones
  int kills = 0;
  auto start = std::chrono::steady_clock::now();
  const int kKills = KillCount();
  for (int kill = 0; kill < kKills; ++kill, ++kills) {
    // A new profile now and then keeps it to a garage's size, so opening stays as quick as in play.
    if (kill % kKillsPerProfile == 0) {
      kept += owned;
      owned = 0;
      path = dir.Path("profile" + std::to_string(kill / kKillsPerProfile) + ".db");
    }
    int fds[2];
    ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      Shop(path, fds[1]);
    }
    ::close(fds[1]);
    timespec wait{0, delay_us(random) * 1000L};
    ::nanosleep(&wait, nullptr);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the shopping child stopped by itself, status " << status;
    Reports reports = ReadReports(fds[0]);
    int32_t reported = reports.committed;
    ::close(fds[0]);

    test::LogCapture log;
    auto store = OpenProfileStore(path);
    ASSERT_EQ(store->Status(), StoreStatus::Ok) << "after kill " << kill << ": " << testing::PrintToString(log.lines);
    int32_t now_owned = CheckConsistent(*store);
    ASSERT_GE(now_owned, std::max(owned, reported))
        << "a committed purchase was lost after kill " << kill << ": " << testing::PrintToString(log.lines);
    // At most the commit in flight when the kill came may have landed unreported.
    ASSERT_LE(now_owned, std::max(owned, reports.tried))
        << "after kill " << kill << ": " << testing::PrintToString(log.lines);
    owned = now_owned;
    if (HasFailure()) break;
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("[ crash    ] %d kills, %d purchases kept, %.1f s\n", kills, kept + owned, seconds);
}

}  // namespace
}  // namespace cw
