/*
 * Gives the preference tests raw access to file bytes and a fixture with a temporary folder and a
 * captured log. The log sink holds a pointer to the fixture's log member, so TearDown detaches it
 * before the fixture goes away. A derived fixture that overrides SetUp must call this one first,
 * because root is empty until then.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"
#include "support/EngineFixture.h"

namespace prefs_test {

// A file that is missing or cannot be opened reads as an empty string.
inline std::string ReadBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& p, std::string_view bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A fresh folder per test, removed afterwards, and the engine log captured so tests can see warnings.
class TempDirTest : public ::testing::Test {
protected:
  void SetUp() override {
    test::ResetAll();
    std::string pattern = (std::filesystem::temp_directory_path() / "ada-prefs-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable buffer, and root is taken
    // from it afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root = pattern;
    plat::SetLogSink(
        [](plat::LogLevel, std::string_view m, void* user) {
          static_cast<std::vector<std::string>*>(user)->emplace_back(m);
        },
        &log);
  }
  void TearDown() override {
    plat::SetLogSink(nullptr, nullptr);
    // The error code overload keeps a failed cleanup from throwing.
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  bool Logged(std::string_view needle) const {
    for (const auto& line : log)
      if (line.find(needle) != std::string::npos) return true;
    return false;
  }

  std::filesystem::path root;
  std::vector<std::string> log;
};

}  // namespace prefs_test
