/*
 * Gives a fuzz process one temporary folder, made on the first call and deleted at normal exit,
 * and a way to empty it between inputs.
 */
#include "FuzzSupport.h"

#include <cstdlib>
#include <system_error>

#include <unistd.h>

namespace fuzz {
namespace fs = std::filesystem;

fs::path ScratchDir() {
  static const fs::path dir = [] {
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "ada-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    const fs::path made = pattern;
    // A handler for atexit cannot capture, so the path sits in a static it can reach.
    static const fs::path removeAtExit = made;
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(removeAtExit, ignored);
    });
    return made;
  }();
  return dir;
}

void EmptyDir(const fs::path& dir) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) fs::remove_all(entry.path(), ec);
}

}  // namespace fuzz
