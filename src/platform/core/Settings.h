#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace plat {

// Start-up settings of the installation (not the player's profile): a config file of
// "key = value" lines, overridden by command-line options. Known keys: "web-host".
struct Settings {
  static std::string Get(std::string_view key, std::string_view def = "");
  static void Set(std::string_view key, std::string_view value);
  // Missing file: true and nothing set. Lines starting with '#' are comments.
  static bool LoadFile(const std::filesystem::path& file, std::string* error);
  static std::filesystem::path DefaultConfigFile();  // $XDG_CONFIG_HOME or ~/.config, then ada-rivals/ada-rivals.conf
  static void Clear();
};

}  // namespace plat
