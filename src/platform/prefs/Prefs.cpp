#include "platform/prefs/Prefs.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Log.h"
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
    if (error) *error = prefs_detail::ErrnoText("cannot open " + lockFile.string());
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
bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// The writer's process id in a temporary name of ours, 0 when the name carries none, -1 when the name
// is not one of ours: prefs.dat.tmp, prefs.dat.bak.tmp and prefs.dat.corrupt.tmp of the store,
// install.key.tmp.<pid>.<n> of the install key and device.id.tmp.<pid> of the device id.
long TemporaryWriter(std::string_view name) {
  if (name == "prefs.dat.tmp" || name == "prefs.dat.bak.tmp" || name == "prefs.dat.corrupt.tmp") return 0;
  std::string_view pid;
  if (name.rfind("install.key.tmp.", 0) == 0) {
    std::string_view rest = name.substr(16);
    const auto dot = rest.find('.');
    if (dot == std::string_view::npos || !AllDigits(rest.substr(dot + 1))) return -1;
    pid = rest.substr(0, dot);
  } else if (name.rfind("device.id.tmp.", 0) == 0) {
    pid = name.substr(14);
  } else {
    return -1;
  }
  if (!AllDigits(pid) || pid.size() > 9) return -1;
  return std::stol(std::string(pid));
}

// A temporary file of ours left by a writer that was killed. With the profile locked no other game
// writes here; a file whose writer still runs (a process id in use again, or a tool) is left alone.
void RemoveStaleTemporaries(const fs::path& dataDir) {
  DIR* dir = ::opendir(dataDir.c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    const long pid = TemporaryWriter(entry->d_name);
    if (pid < 0) continue;
    if (pid > 0 && (pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)) continue;
    const fs::path file = dataDir / entry->d_name;
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (::unlink(file.c_str()) == 0) LogInfo("prefs: removed " + file.string() + ", left by an interrupted write");
  }
  ::closedir(dir);
}
}  // namespace

bool OpenDefault(const fs::path& dataDir, std::string* error) {
  if (!LockProfile(dataDir, error)) return false;
  RemoveStaleTemporaries(dataDir);
  return Plain().Open(dataDir, error) && Secure().Open(Plain(), dataDir / "install.key", error);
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
