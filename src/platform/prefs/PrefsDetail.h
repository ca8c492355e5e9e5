#pragma once
// Helpers shared by the preference stores and the engine's other file writers; not part of the
// engine's API.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace plat::prefs_detail {

// Initialises libsodium once per process; false when the library refuses to start.
bool EnsureSodium();

// A whole decimal integer within int range: optional '-', digits only, nothing else.
bool ParseDecimalInt(std::string_view text, int& out);

std::string ToHex(const unsigned char* bytes, std::size_t size);

// Creates `dir` and any missing parents with mode 0700 (already existing folders are left as they are).
bool MakePrivateDirs(const std::filesystem::path& dir, std::string& error);

// Writes `data` to a new file at `path` (replaced if present) with mode 0600, fsynced before closing.
bool WriteFileSynced(const std::filesystem::path& path, std::string_view data, std::string& error);

// Makes renames and links inside `dir` durable.
bool FsyncDir(const std::filesystem::path& dir, std::string& error);

enum class ReadResult { Ok, Missing, Failed, TooLarge };
// Reads a whole file; a file above `maxBytes` is TooLarge (ours are small, so such a file is not ours).
ReadResult ReadWholeFile(const std::filesystem::path& path, std::string& out, std::string& error,
                         std::size_t maxBytes = 64u << 20);

// Renames `path` to `<path><suffix><n>` with the smallest free n from 1; returns the new path or empty.
std::filesystem::path MoveAside(const std::filesystem::path& path, std::string_view suffix, std::string& error);

// "<what>: <strerror(errno)>"
std::string ErrnoText(std::string_view what);

}  // namespace plat::prefs_detail
