#include "platform/store/wal_binding.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cstring>

namespace cw {

namespace {

// Offsets from SQLite's file format documentation.
constexpr size_t kWalHeaderSize = 32;
constexpr size_t kFrameHeaderSize = 24;
constexpr size_t kUserVersionOffset = 60;  // in the database header, which starts page 1
constexpr uint32_t kWalMagicLittle = 0x377f0682;
constexpr uint32_t kWalMagicBig = 0x377f0683;

uint32_t BigEndian32(const unsigned char* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// Reads exactly size bytes at offset; false when the file is shorter or unreadable.
bool ReadAt(const std::string& path, off_t offset, unsigned char* out, size_t size) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  ssize_t got = ::pread(fd, out, size, offset);
  ::close(fd);
  return got == static_cast<ssize_t>(size);
}

}  // namespace

int32_t NewProfileId() {
  uint32_t bits = 0;
  while ((bits & 0x7fffffffu) == 0) sqlite3_randomness(sizeof bits, &bits);
  return static_cast<int32_t>(bits & 0x7fffffffu);
}

LeftoverWal CheckLeftoverWal(const std::string& database_path) {
  const std::string wal = database_path + "-wal";
  std::array<unsigned char, kWalHeaderSize + kFrameHeaderSize> head{};
  if (!ReadAt(wal, 0, head.data(), head.size())) return LeftoverWal::None;
  uint32_t magic = BigEndian32(&head[0]);
  if (magic != kWalMagicLittle && magic != kWalMagicBig) return LeftoverWal::None;
  uint32_t page_size = BigEndian32(&head[8]);
  if (page_size == 1) page_size = 65536;
  if (page_size < 512 || page_size > 65536 || (page_size & (page_size - 1)) != 0) return LeftoverWal::None;
  const unsigned char* frame = &head[kWalHeaderSize];
  // A first frame of another salt is left from before the WAL was restarted: nothing to replay.
  if (std::memcmp(frame + 8, &head[16], 8) != 0) return LeftoverWal::None;
  unsigned char last_byte = 0;
  if (!ReadAt(wal, static_cast<off_t>(kWalHeaderSize + kFrameHeaderSize + page_size - 1), &last_byte, 1)) {
    return LeftoverWal::None;
  }

  unsigned char id_bytes[4];
  if (!ReadAt(database_path, kUserVersionOffset, id_bytes, sizeof id_bytes)) return LeftoverWal::Belongs;
  uint32_t database_id = BigEndian32(id_bytes);
  if (database_id == 0) return LeftoverWal::Belongs;  // made before ids, or never committed

  if (BigEndian32(frame) != 1) return LeftoverWal::Foreign;
  unsigned char wal_id[4];
  if (!ReadAt(wal, static_cast<off_t>(kWalHeaderSize + kFrameHeaderSize + kUserVersionOffset), wal_id, 4)) {
    return LeftoverWal::None;
  }
  return BigEndian32(wal_id) == database_id ? LeftoverWal::Belongs : LeftoverWal::Foreign;
}

}  // namespace cw
