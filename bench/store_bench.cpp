// Profile store costs: cached reads and writes (per call), opening a large profile, and the
// end-of-frame commit on the game's thread (into the WAL, unsynced; the checkpoints run on their
// own thread meanwhile). Targets: read < 100 ns, write < 200 ns, open < 50 ms, a frame's commit
// <= 0.1 ms (p99 <= 0.5 ms).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/open_profile_store.h"
#include "platform/store/sqlite_store.h"

namespace {

constexpr int kProfileKeys = 5000;

class BenchDir {
 public:
  BenchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cw-store-bench-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~BenchDir() { std::filesystem::remove_all(path_); }
  std::string Path(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

std::vector<std::string> KeyNames(int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i)
    names.push_back(std::to_string(i % 900 + 100) + "CurrentEngineLevel" + std::to_string(i));
  return names;
}

// A profile shaped like a well-played one: ints, floats and colour strings.
void Fill(cw::KeyValueStore& store, const std::vector<std::string>& names) {
  for (size_t i = 0; i < names.size(); ++i) {
    switch (i % 3) {
      case 0:
        store.SetInt(names[i], static_cast<int>(i));
        break;
      case 1:
        store.SetFloat(names[i], static_cast<float>(i) * 0.5f);
        break;
      default:
        store.SetString(names[i], "AAAAgD8AAIA/AACAPwAAgD8=");
        break;
    }
  }
  store.Commit();
}

std::unique_ptr<cw::SqliteStore> OpenFilled(const std::string& path, const std::vector<std::string>& names,
                                            cw::SqliteStoreOptions options = {}) {
  auto store = std::move(cw::SqliteStore::Open(path, options).store);
  Fill(*store, names);
  return store;
}

void BM_CachedRead(benchmark::State& state) {
  BenchDir dir;
  auto names = KeyNames(kProfileKeys);
  auto store = OpenFilled(dir.Path("profile.db"), names);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store->GetInt(names[i]));
    i = (i + 3) % names.size();
  }
}
BENCHMARK(BM_CachedRead);

// The same few keys every frame, as a HUD does.
void BM_CachedReadHotKey(benchmark::State& state) {
  BenchDir dir;
  auto names = KeyNames(kProfileKeys);
  auto store = OpenFilled(dir.Path("profile.db"), names);
  store->SetInt("Cash", 1500);
  for (auto _ : state) benchmark::DoNotOptimize(store->GetInt("Cash"));
}
BENCHMARK(BM_CachedReadHotKey);

void BM_WriteWithoutCommit(benchmark::State& state) {
  BenchDir dir;
  auto names = KeyNames(kProfileKeys);
  auto store = OpenFilled(dir.Path("profile.db"), names);
  int32_t value = 0;
  size_t i = 0;
  for (auto _ : state) {
    store->SetInt(names[i], ++value);
    i = (i + 3) % names.size();
  }
}
BENCHMARK(BM_WriteWithoutCommit);

// Open, integrity check and load, as the game does it at start (SqliteStore::Open).
void BM_OpenAndCheck5000Keys(benchmark::State& state) {
  BenchDir dir;
  std::string path = dir.Path("profile.db");
  OpenFilled(path, KeyNames(kProfileKeys)).reset();
  for (auto _ : state) {
    auto store = std::move(cw::SqliteStore::Open(path).store);
    benchmark::DoNotOptimize(store->KeyCount());
  }
}
BENCHMARK(BM_OpenAndCheck5000Keys)->Unit(benchmark::kMillisecond);

// The same plus the three rolling backups of a clean start (OpenProfileStore).
void BM_OpenCheckAndBackUp5000Keys(benchmark::State& state) {
  BenchDir dir;
  std::string path = dir.Path("profile.db");
  OpenFilled(path, KeyNames(kProfileKeys)).reset();
  for (auto _ : state) {
    auto store = cw::OpenProfileStore(path);
    benchmark::DoNotOptimize(store->GetInt("Cash"));
  }
}
BENCHMARK(BM_OpenCheckAndBackUp5000Keys)->Unit(benchmark::kMillisecond);

// A purchase: the 40 keys of one car, which sit side by side in the table.
void BM_CommitPurchaseOf40Keys(benchmark::State& state) {
  BenchDir dir;
  auto names = KeyNames(kProfileKeys);
  auto store = OpenFilled(dir.Path("profile.db"), names);
  std::vector<std::string> car;
  for (int k = 0; k < 40; ++k) car.push_back("042Current" + std::to_string(k));
  int32_t value = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ++value;
    for (const std::string& key : car) store->SetInt(key, value);
    state.ResumeTiming();
    // False while a checkpoint holds the lock for a moment: the writes wait for the next frame.
    if (!store->Commit() && store->Status() == cw::StoreStatus::CommitFailing) {
      state.SkipWithError("commit failed");
      break;
    }
  }
}
BENCHMARK(BM_CommitPurchaseOf40Keys)->Unit(benchmark::kMicrosecond);

// Worst case: 40 keys spread over the whole profile, each on its own page.
void BM_CommitScattered40Keys(benchmark::State& state) {
  BenchDir dir;
  auto names = KeyNames(kProfileKeys);
  auto store = OpenFilled(dir.Path("profile.db"), names);
  int32_t value = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (size_t k = 0; k < 40; ++k) store->SetInt(names[(k * 97) % names.size()], ++value);
    state.ResumeTiming();
    // False while a checkpoint holds the lock for a moment: the writes wait for the next frame.
    if (!store->Commit() && store->Status() == cw::StoreStatus::CommitFailing) {
      state.SkipWithError("commit failed");
      break;
    }
  }
}
BENCHMARK(BM_CommitScattered40Keys)->Unit(benchmark::kMicrosecond);

// Frames of play, 2 ms apart so the checkpoint thread runs beside them as in the game: each writes
// the odometer and one setting; every 30th is a purchase (cash, the car, its colour) with a
// checkpoint asked for after it. Reports the median and the 99th percentile of the commit's cost
// on the game's thread.
void BM_CommitFrameWithCheckpointsBeside(benchmark::State& state) {
  BenchDir dir;
  auto names = KeyNames(kProfileKeys);
  auto store = OpenFilled(dir.Path("profile.db"), names);
  std::vector<double> costs;
  int32_t value = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ++value;
    store->SetFloat("DriveKM", static_cast<float>(value));
    store->SetInt(names[static_cast<size_t>(value) % names.size()], value);
    if (value % 30 == 0) {
      store->SetInt("Cash", value);
      store->SetString("042CurrentBodyColor", std::to_string(value));
      store->CheckpointSoon();
    }
    state.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    if (!store->Commit() && store->Status() == cw::StoreStatus::CommitFailing) {
      state.SkipWithError("commit failed");
      break;
    }
    costs.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(costs.begin(), costs.end());
  if (!costs.empty()) {
    state.counters["median_us"] = costs[costs.size() / 2];
    state.counters["p99_us"] = costs[costs.size() * 99 / 100];
  }
}
BENCHMARK(BM_CommitFrameWithCheckpointsBeside)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
