#include "platform/prefs/Prefs.h"

#include <cstdlib>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/prefs/PrefsDetail.h"

namespace plat::prefs {
namespace fs = std::filesystem;

PlainStore& Plain() {
  static PlainStore store;
  return store;
}

SecureStore& Secure() {
  static SecureStore store;
  return store;
}

namespace {
int g_lockFd = -1;

// One running game per profile: two would each flush their own view of it over the other's.
bool LockProfile(const fs::path& dataDir, std::string* error) {
  if (g_lockFd >= 0) {
    ::close(g_lockFd);  // the lock of a profile opened before goes with it
    g_lockFd = -1;
  }
  std::string e;
  if (!prefs_detail::MakePrivateDirs(dataDir, e)) {
    if (error) *error = e;
    return false;
  }
  const fs::path lockFile = dataDir / "prefs.lock";
  int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    if (error) *error = "cannot open " + lockFile.string();
    return false;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    if (error) *error = "the profile is in use by another running game";
    return false;
  }
  g_lockFd = fd;
  return true;
}
}  // namespace

bool OpenDefault(const fs::path& dataDir, std::string* error) {
  return LockProfile(dataDir, error) && Plain().Open(dataDir, error) &&
         Secure().Open(Plain(), dataDir / "install.key", error);
}

fs::path DefaultDataDir() {
  // Relative values are to be ignored, as the XDG base directory rules say.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "ada-rivals";
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    const passwd* pw = ::getpwuid(::getuid());
    home = pw ? pw->pw_dir : nullptr;
  }
  if (!home || !*home) return {};
  return fs::path(home) / ".local" / "share" / "ada-rivals";
}

}  // namespace plat::prefs
