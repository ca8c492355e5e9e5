/*
 * Small POSIX and text helpers for code that keeps files on disk: private folders, synced writes,
 * bounded reads, moving files aside, and number and hex text. Most file helpers report failure
 * through their result plus an `error` string built by ErrnoText from the errno of the call that
 * just failed. A durable file takes two steps: WriteFileSynced puts the bytes on disk, then
 * FsyncDir does the same for the folder entry.
 */
#include "platform/prefs/PrefsDetail.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <mutex>
#include <system_error>

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat::prefs_detail {
namespace fs = std::filesystem;

namespace {
// write() may take fewer bytes than asked, so the loop moves on by what was accepted: of 10 bytes,
// a first write of 4 leaves 6. On false, errno still tells the caller why.
bool WriteAll(int fd, std::string_view data) {
  const char* p = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}
}  // namespace

// sodium_init returns 1 when the library was already running, so only a negative result counts as
// failure. The first outcome is kept for later calls.
bool EnsureSodium() {
  static std::once_flag once;
  static bool ok = false;
  std::call_once(once, [] { ok = sodium_init() >= 0; });
  return ok;
}

// Rejects "+5", " 5", "5x" and 2147483648, and leaves `out` untouched then, so callers can preload
// a default.
bool ParseDecimalInt(std::string_view text, int& out) {
  if (text.empty()) return false;
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
}

// High half first, two digits per byte: 0x0a gives "0a".
std::string ToHex(const unsigned char* bytes, std::size_t size) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(size * 2);
  for (std::size_t i = 0; i < size; ++i) {
    out.push_back(digits[bytes[i] >> 4]);
    out.push_back(digits[bytes[i] & 0xf]);
  }
  return out;
}

std::string ErrnoText(std::string_view what) {
  std::string s(what);
  s += ": ";
  s += std::strerror(errno);
  return s;
}

bool MakePrivateDirs(const fs::path& dir, std::string& error) {
  fs::path current;
  for (const fs::path& part : dir) {
    current /= part;
    // A trailing slash yields an empty last part, which names no new folder.
    if (part.empty()) continue;
    struct stat st {};
    if (::stat(current.c_str(), &st) == 0) {
      if (!S_ISDIR(st.st_mode)) {
        error = "not a folder: " + current.string();
        return false;
      }
      continue;
    }
    // EEXIST is accepted because another process may create the same folder between the stat and
    // the mkdir.
    if (::mkdir(current.c_str(), 0700) != 0 && errno != EEXIST) {
      error = ErrnoText("cannot create folder " + current.string());
      return false;
    }
  }
  // What appeared in that gap could also be a plain file, so the end result is checked once more.
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    error = "cannot create folder " + dir.string();
    return false;
  }
  return true;
}

bool WriteFileSynced(const fs::path& path, std::string_view data, std::string& error) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = ErrnoText("cannot create " + path.string());
    return false;
  }
  bool ok = WriteAll(fd, data);
  if (!ok) error = ErrnoText("cannot write " + path.string());
  if (ok && ::fsync(fd) != 0) {
    error = ErrnoText("cannot sync " + path.string());
    ok = false;
  }
  // The descriptor is closed even after a failed write or sync, but the first error is the one
  // reported.
  if (::close(fd) != 0 && ok) {
    error = ErrnoText("cannot close " + path.string());
    ok = false;
  }
  return ok;
}

bool FsyncDir(const fs::path& dir, std::string& error) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = ErrnoText("cannot open folder " + dir.string());
    return false;
  }
  bool ok = ::fsync(fd) == 0;
  if (!ok) error = ErrnoText("cannot sync folder " + dir.string());
  ::close(fd);
  return ok;
}

// `out` may hold partial data unless the result is Ok. Missing and TooLarge set no error text.
// With a limit of 4096, a file of 4096 bytes is Ok and one of 4097 is TooLarge.
ReadResult ReadWholeFile(const fs::path& path, std::string& out, std::string& error, std::size_t maxBytes) {
  out.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return ReadResult::Missing;
    error = ErrnoText("cannot open " + path.string());
    return ReadResult::Failed;
  }
  char buffer[16384];
  // The install key passes through here: leave no copy of it behind on the stack.
  struct Wipe {
    char* bytes;
    std::size_t size;
    ~Wipe() { sodium_memzero(bytes, size); }
  } wipe{buffer, sizeof buffer};
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = ErrnoText("cannot read " + path.string());
      ::close(fd);
      return ReadResult::Failed;
    }
    if (n == 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
    if (out.size() > maxBytes) {
      ::close(fd);
      return ReadResult::TooLarge;
    }
  }
  ::close(fd);
  return ReadResult::Ok;
}

fs::path MoveAside(const fs::path& path, std::string_view suffix, std::string& error) {
  for (int n = 1; n < 100000; ++n) {
    fs::path target = path;
    target += std::string(suffix) + std::to_string(n);
    struct stat st {};
    // lstat doesn't follow links, so even a dangling symlink counts as a taken name. With suffix
    // ".corrupt-" and "install.key.corrupt-1" present, the next try is "install.key.corrupt-2".
    if (::lstat(target.c_str(), &st) == 0) continue;
    if (errno != ENOENT) {
      error = ErrnoText("cannot inspect " + target.string());
      return {};
    }
    if (::rename(path.c_str(), target.c_str()) != 0) {
      error = ErrnoText("cannot move " + path.string() + " aside");
      return {};
    }
    // The rename has already happened, so a failed folder sync doesn't turn the move into a
    // failure.
    std::string syncError;
    FsyncDir(path.parent_path().empty() ? fs::path(".") : path.parent_path(), syncError);
    return target;
  }
  error = "no free name to move " + path.string() + " aside";
  return {};
}

}  // namespace plat::prefs_detail
