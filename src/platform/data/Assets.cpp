#include "platform/data/Assets.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace plat {
namespace {
std::filesystem::path DefaultDir() {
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
  for (auto& part : p)
    if (part == "..") return std::nullopt;
  return Dir() / p;
}
}  // namespace

std::filesystem::path AssetsDir() { return Dir(); }
void SetAssetsDir(std::filesystem::path dir) { Dir() = std::move(dir); }
void ResetAssetsDir() { Dir() = DefaultDir(); }

std::optional<std::string> ReadAssetText(std::string_view relativePath) {
  auto p = Resolve(relativePath);
  if (!p) return std::nullopt;
  std::ifstream in(*p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool AssetExists(std::string_view relativePath) {
  auto p = Resolve(relativePath);
  std::error_code ec;
  return p && std::filesystem::is_regular_file(*p, ec);
}

}  // namespace plat
