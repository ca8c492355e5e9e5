#include "platform/prefs/Prefs.h"

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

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

bool OpenDefault(const fs::path& dataDir, std::string* error) {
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
