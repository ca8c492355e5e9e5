#pragma once
#include <filesystem>
#include <string>

#include "platform/prefs/PlainStore.h"
#include "platform/prefs/SecureStore.h"

// The game's two preference stores, one of each per process.
namespace plat::prefs {

PlainStore& Plain();
SecureStore& Secure();

// Opens Plain() on `dataDir` and Secure() over it with the install key dataDir/"install.key".
// The profile is locked (dataDir/"prefs.lock") for as long as this process keeps it open: a
// second process opening the same folder fails. Once locked, temporary files of ours that a killed
// writer left in dataDir are removed.
bool OpenDefault(const std::filesystem::path& dataDir, std::string* error);

// $XDG_DATA_HOME/ada-rivals, or ~/.local/share/ada-rivals when that is unset or not absolute;
// empty when no home folder can be found.
std::filesystem::path DefaultDataDir();

}  // namespace plat::prefs
