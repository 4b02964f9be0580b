#pragma once

namespace cw::test {

// A VFS that forwards to the default one but can make writes and syncs fail, as a full disk, a
// file system remounted read-only or a dying drive would.
enum class DiskFault { None, FullOnWrite, ReadOnlyOnWrite, IoErrorOnWrite, IoErrorOnSync };

// Registers the VFS on first use and returns its name for sqlite3_open_v2.
const char* FaultyVfsName();
void SetDiskFault(DiskFault fault);

}  // namespace cw::test
