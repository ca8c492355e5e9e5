/*
 * Keeps settings as strings in one process-wide map, filled by Set directly or line by line
 * through LoadFile. A later Set of the same key replaces the earlier value, so the order of
 * loading decides which one holds.
 */
#include "platform/core/Settings.h"

#include <cstdlib>
#include <fstream>
#include <map>

namespace plat {
namespace {
std::map<std::string, std::string, std::less<>>& Values() {
  static std::map<std::string, std::string, std::less<>> v;
  return v;
}
std::string Trim(std::string_view s) {
  auto b = s.find_first_not_of(" \t\r");
  if (b == std::string_view::npos) return {};
  auto e = s.find_last_not_of(" \t\r");
  return std::string(s.substr(b, e - b + 1));
}
}  // namespace

std::string Settings::Get(std::string_view key, std::string_view def) {
  auto it = Values().find(key);
  return it == Values().end() ? std::string(def) : it->second;
}

void Settings::Set(std::string_view key, std::string_view value) { Values()[std::string(key)] = std::string(value); }

void Settings::Clear() { Values().clear(); }

bool Settings::LoadFile(const std::filesystem::path& file, std::string* error) {
  std::error_code ec;
  // With the error_code overload a failed check does not throw; it counts as a missing file.
  if (!std::filesystem::exists(file, ec)) return true;
  std::ifstream in(file);
  if (!in) {
    if (error) *error = "cannot read " + file.string();
    return false;
  }
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    std::string t = Trim(line);
    if (t.empty() || t[0] == '#') continue;
    // Splits at the first '=', so "a = b = c" gives key "a" and value "b = c".
    auto eq = t.find('=');
    if (eq == std::string::npos) {
      if (error) *error = file.string() + ":" + std::to_string(n) + ": expected key = value";
      // Lines before the faulty one stay set.
      return false;
    }
    Set(Trim(t.substr(0, eq)), Trim(t.substr(eq + 1)));
  }
  return true;
}

// A relative XDG_CONFIG_HOME is ignored in favour of HOME; with neither usable the path is empty.
std::filesystem::path Settings::DefaultConfigFile() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
    return std::filesystem::path(xdg) / "ada-rivals" / "ada-rivals.conf";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".config" / "ada-rivals" / "ada-rivals.conf";
  return {};
}

}  // namespace plat
