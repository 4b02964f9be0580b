#pragma once

namespace cw::test {

// A VFS that forwards to the default one but can make writes and syncs fail, as a full disk, a
// file system remounted read-only or a dying drive would.
enum class DiskFault { None, FullOnWrite, ReadOnlyOnWrite, IoErrorOnWrite, IoErrorOnSync };

// Registers the VFS on first use and returns its name for sqlite3_open_v2.
const char* FaultyVfsName();
void SetDiskFault(DiskFault fault);

// A nearly full disk: from now on, files written through the VFS may grow by `bytes` in all (less
// what truncation and deletion give back) before writes fail with SQLITE_FULL. Negative: no limit.
void SetDiskBudget(long long bytes);

}  // namespace cw::test
