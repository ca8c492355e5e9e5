#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// The folder that holds scenes, templates, tables and sprites. Defaults to $ADA_ASSETS_DIR, then
// to the source tree's assets folder the build was made from.
std::filesystem::path AssetsDir();
void SetAssetsDir(std::filesystem::path dir);
void ResetAssetsDir();  // back to the default (ADA_ASSETS_DIR, else the built-in folder)
// The whole file, or nothing when it is missing or unreadable. Paths are relative to AssetsDir
// and may not leave it.
// With `whyNot`, a failure says which file and why ("is a folder", "does not exist", ...).
std::optional<std::string> ReadAssetText(std::string_view relativePath, std::string* whyNot = nullptr);
bool AssetExists(std::string_view relativePath);

}  // namespace plat
