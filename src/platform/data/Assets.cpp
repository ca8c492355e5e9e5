/*
 * Finds and reads the game's data files beneath one process-wide folder. The folder is worked out
 * on first use from the environment, else from a build-time setting, and can be replaced or put
 * back at run time. Reading and the existence test both send names through the same path check
 * before touching the disk, and a failed read comes back as an empty optional with a reason on
 * request.
 */
#include "platform/data/Assets.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace plat {
namespace {
std::filesystem::path DefaultDir() {
  // A variable that is set but empty counts as not set.
  if (const char* env = std::getenv("ADA_ASSETS_DIR"); env && *env) return std::filesystem::path(env);
#ifdef ADA_DEFAULT_ASSETS_DIR
  return std::filesystem::path(ADA_DEFAULT_ASSETS_DIR);
#else
  return std::filesystem::path("assets");
#endif
}

std::filesystem::path& Dir() {
  static std::filesystem::path d = DefaultDir();
  return d;
}

// Asset names come from data files; keep them inside the assets folder.
std::optional<std::filesystem::path> Resolve(std::string_view rel) {
  std::filesystem::path p(rel);
  if (p.is_absolute()) return std::nullopt;
  // Whole path parts are compared: ui/../x is refused, while a file called a..b passes.
  for (auto& part : p)
    if (part == "..") return std::nullopt;
  return Dir() / p;
}
}  // namespace

std::filesystem::path AssetsDir() { return Dir(); }
void SetAssetsDir(std::filesystem::path dir) { Dir() = std::move(dir); }
void ResetAssetsDir() { Dir() = DefaultDir(); }

std::optional<std::string> ReadAssetText(std::string_view relativePath, std::string* whyNot) {
  auto fail = [&](const std::string& why) -> std::optional<std::string> {
    if (whyNot) *whyNot = "cannot read " + std::string(relativePath) + ": " + why;
    return std::nullopt;
  };
  auto p = Resolve(relativePath);
  if (!p) return fail("the path leaves the assets folder");
  std::error_code ec;
  const auto st = std::filesystem::status(*p, ec);
  // Tested before ec, because a missing file may set ec as well and would then get the system's
  // wording instead.
  if (st.type() == std::filesystem::file_type::not_found) return fail("no such file in " + Dir().string());
  if (st.type() == std::filesystem::file_type::directory) return fail("it is a folder, not a file");
  if (ec) return fail(ec.message());
  if (st.type() != std::filesystem::file_type::regular) return fail("not a regular file");
  std::ifstream in(*p, std::ios::binary);
  if (!in) return fail(std::strerror(errno));
  // An empty file gives an empty string, which still counts as success.
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return fail("read error");
  return text;
}

bool AssetExists(std::string_view relativePath) {
  auto p = Resolve(relativePath);
  std::error_code ec;
  return p && std::filesystem::is_regular_file(*p, ec);
}

}  // namespace plat
