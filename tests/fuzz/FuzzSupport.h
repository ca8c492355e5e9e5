#pragma once
// Shared by the fuzz targets. Each target is built two ways: with libFuzzer (the fuzz preset,
// clang) to search for inputs, and with ReplayMain.cpp in every other build, where CTest runs
// the seed corpus and the inputs that once broke something.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace fuzz {

inline std::string_view Bytes(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A private folder for targets that go through files, made once per process; on a memory file
// system when there is one, so fsync costs nothing.
std::filesystem::path ScratchDir();

// Removes every file in `dir` (not the folder itself).
void EmptyDir(const std::filesystem::path& dir);

}  // namespace fuzz
