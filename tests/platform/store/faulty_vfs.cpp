/*
 * Wraps SQLite's default VFS in one that can fail on demand, so tests can act out a full,
 * read-only or broken disk. Register builds the tables once and adds the VFS under its own name; a
 * store opened with that name gets files whose calls pass through the functions here to the real
 * file. Write and Sync consult a fault switch, while Write, Truncate and Delete keep a shared
 * budget of bytes that files may still grow by. Both settings cover every file opened through this
 * VFS and can be changed while a store is open.
 */
#include "faulty_vfs.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <atomic>
#include <mutex>

namespace cw::test {

namespace {

// Atomic because a test changes it while a store's checkpoint thread may be writing or syncing.
std::atomic<DiskFault> g_fault{DiskFault::None};
std::mutex g_budget_mutex;
long long g_budget = -1;  // bytes files may still grow by; guarded by g_budget_mutex
// SQLite keeps pointers to this and to g_methods after registration, so both need static storage.
sqlite3_vfs g_vfs;
sqlite3_io_methods g_methods;

struct FaultyFile {
  // Must stay the first member: SQLite passes a pointer to it, and RealOf casts that pointer back
  // to the whole struct.
  sqlite3_file base;
  sqlite3_file* real;  // lives right after this struct
};

// Register stores the default VFS in pAppData; calling this earlier would return null.
sqlite3_vfs* Real() { return static_cast<sqlite3_vfs*>(g_vfs.pAppData); }
sqlite3_file* RealOf(sqlite3_file* f) { return reinterpret_cast<FaultyFile*>(f)->real; }

int Close(sqlite3_file* f) { return RealOf(f)->pMethods->xClose(RealOf(f)); }
int Read(sqlite3_file* f, void* buf, int n, sqlite3_int64 off) {
  return RealOf(f)->pMethods->xRead(RealOf(f), buf, n, off);
}
int Write(sqlite3_file* f, const void* buf, int n, sqlite3_int64 off) {
  // A fault is answered before the budget is looked at, so a refused write neither reaches the
  // file nor uses up budget.
  switch (g_fault.load()) {
    case DiskFault::FullOnWrite:
      return SQLITE_FULL;
    case DiskFault::ReadOnlyOnWrite:
      return SQLITE_READONLY;
    case DiskFault::IoErrorOnWrite:
      return SQLITE_IOERR_WRITE;
    default:
      break;
  }
  // Held through the real write, so two threads cannot measure a file's size and spend the same
  // budget at once.
  std::lock_guard lock(g_budget_mutex);
  if (g_budget >= 0) {
    sqlite3_int64 size = 0;
    RealOf(f)->pMethods->xFileSize(RealOf(f), &size);
    // Only bytes past the current end count. With a size of 4096, writing 4096 bytes at offset 0
    // costs nothing, at offset 4096 it costs 4096, and at offset 8192 it costs 8192, gap included.
    long long growth = off + n > size ? off + n - size : 0;
    // A write that does not fit is refused whole and leaves the budget as it was.
    if (growth > g_budget) return SQLITE_FULL;
    g_budget -= growth;
  }
  return RealOf(f)->pMethods->xWrite(RealOf(f), buf, n, off);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  std::lock_guard lock(g_budget_mutex);
  sqlite3_int64 before = 0;
  RealOf(f)->pMethods->xFileSize(RealOf(f), &before);
  int rc = RealOf(f)->pMethods->xTruncate(RealOf(f), size);
  // Shrinking gives the freed bytes back, but only once it has succeeded and only while a budget
  // is set; adding to -1 would turn no limit into a small one.
  if (rc == SQLITE_OK && g_budget >= 0 && before > size) g_budget += before - size;
  return rc;
}
int Sync(sqlite3_file* f, int flags) {
  // The real sync is skipped, but data written earlier stays in the file, which is why commits can
  // work while checkpoints fail.
  if (g_fault.load() == DiskFault::IoErrorOnSync) return SQLITE_IOERR_FSYNC;
  return RealOf(f)->pMethods->xSync(RealOf(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return RealOf(f)->pMethods->xFileSize(RealOf(f), size); }
int Lock(sqlite3_file* f, int level) { return RealOf(f)->pMethods->xLock(RealOf(f), level); }
int Unlock(sqlite3_file* f, int level) { return RealOf(f)->pMethods->xUnlock(RealOf(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return RealOf(f)->pMethods->xCheckReservedLock(RealOf(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return RealOf(f)->pMethods->xFileControl(RealOf(f), op, arg); }
int SectorSize(sqlite3_file* f) { return RealOf(f)->pMethods->xSectorSize(RealOf(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return RealOf(f)->pMethods->xDeviceCharacteristics(RealOf(f)); }
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return RealOf(f)->pMethods->xShmMap(RealOf(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return RealOf(f)->pMethods->xShmLock(RealOf(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { RealOf(f)->pMethods->xShmBarrier(RealOf(f)); }
int ShmUnmap(sqlite3_file* f, int del) { return RealOf(f)->pMethods->xShmUnmap(RealOf(f), del); }
int Fetch(sqlite3_file* f, sqlite3_int64 off, int n, void** out) {
  return RealOf(f)->pMethods->xFetch(RealOf(f), off, n, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 off, void* p) { return RealOf(f)->pMethods->xUnfetch(RealOf(f), off, p); }

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
  auto* faulty = reinterpret_cast<FaultyFile*>(file);
  // SQLite allocates szOsFile bytes per file, and Register sized that for this struct plus the
  // real VFS's own file object, placed directly behind it.
  faulty->real = reinterpret_cast<sqlite3_file*>(faulty + 1);
  int rc = Real()->xOpen(Real(), name, faulty->real, flags, out_flags);
  // SQLite calls xClose only when pMethods is set, so leave it null when the real open failed.
  file->pMethods = faulty->real->pMethods != nullptr ? &g_methods : nullptr;
  return rc;
}
int Delete(sqlite3_vfs*, const char* name, int sync) {
  std::lock_guard lock(g_budget_mutex);
  // The size has to be read before deleting, since afterwards there is nothing left to measure. A
  // file that cannot be found gives nothing back.
  struct stat st {};
  bool known = ::stat(name, &st) == 0;
  int rc = Real()->xDelete(Real(), name, sync);
  if (rc == SQLITE_OK && known && g_budget >= 0) g_budget += st.st_size;
  return rc;
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return Real()->xAccess(Real(), name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
  return Real()->xFullPathname(Real(), name, n, out);
}
int Randomness(sqlite3_vfs*, int n, char* out) { return Real()->xRandomness(Real(), n, out); }
int Sleep(sqlite3_vfs*, int us) { return Real()->xSleep(Real(), us); }
int CurrentTime(sqlite3_vfs*, double* out) { return Real()->xCurrentTime(Real(), out); }
int GetLastError(sqlite3_vfs*, int n, char* out) { return Real()->xGetLastError(Real(), n, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return Real()->xCurrentTimeInt64(Real(), out); }

const char* Register() {
  sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
  // Version 3 tells SQLite that the table goes beyond the basic calls to the shared memory
  // entries, which WAL mode uses, and the two fetch entries.
  g_methods = sqlite3_io_methods{3,
                                 Close,
                                 Read,
                                 Write,
                                 Truncate,
                                 Sync,
                                 FileSize,
                                 Lock,
                                 Unlock,
                                 CheckReservedLock,
                                 FileControl,
                                 SectorSize,
                                 DeviceCharacteristics,
                                 ShmMap,
                                 ShmLock,
                                 ShmBarrier,
                                 ShmUnmap,
                                 Fetch,
                                 Unfetch};
  g_vfs = sqlite3_vfs{};
  // Version 2 is what lets SQLite call xCurrentTimeInt64; the entries not set below stay null from
  // the line above.
  g_vfs.iVersion = 2;
  g_vfs.szOsFile = static_cast<int>(sizeof(FaultyFile)) + real->szOsFile;
  g_vfs.mxPathname = real->mxPathname;
  g_vfs.zName = "cw_faulty";
  g_vfs.pAppData = real;
  g_vfs.xOpen = Open;
  g_vfs.xDelete = Delete;
  g_vfs.xAccess = Access;
  g_vfs.xFullPathname = FullPathname;
  g_vfs.xRandomness = Randomness;
  g_vfs.xSleep = Sleep;
  g_vfs.xCurrentTime = CurrentTime;
  g_vfs.xGetLastError = GetLastError;
  g_vfs.xCurrentTimeInt64 = CurrentTimeInt64;
  // The 0 keeps this from becoming the default VFS, so stores opened without naming it use the
  // real disk directly.
  sqlite3_vfs_register(&g_vfs, 0);
  return g_vfs.zName;
}

}  // namespace

const char* FaultyVfsName() {
  // A static local is initialized once even with several threads calling, so the VFS is registered
  // on first use and not again.
  static const char* name = Register();
  return name;
}

void SetDiskFault(DiskFault fault) { g_fault.store(fault); }

// Replaces what is left instead of adding to it. A negative value lifts the limit; 0 still allows
// overwriting but no growth.
void SetDiskBudget(long long bytes) {
  std::lock_guard lock(g_budget_mutex);
  g_budget = bytes;
}

}  // namespace cw::test
