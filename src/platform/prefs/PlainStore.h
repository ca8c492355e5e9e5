#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct PrefsError {
  std::string message;
};

// The plain preference store: one file, <dir>/prefs.dat, mapping byte-string keys to typed values.
//
// Types are kept: a value is text, integer or real, and each getter reads its own type only. The one
// exception is GetInt on a text value holding a whole decimal integer ("12", "-3"; no sign '+', no
// spaces, within int range), which reads as that integer. Any other type mismatch reads as `def`, so
// GetString on an integer entry gives "" with the default argument.
//
// Changes live in memory until Flush. Flush writes a temporary file in the same folder, fsyncs it, keeps
// the current prefs.dat as prefs.dat.bak, renames the temporary file over prefs.dat and fsyncs the folder,
// so a crash at any point leaves a loadable file. A file whose header, entries or trailing checksum do not
// verify is never overwritten: Open moves it aside as prefs.dat.corrupt-<n>, logs it and loads the
// backup instead (a bad backup goes aside as prefs.dat.bak.corrupt-<n> and the store starts empty).
//
// Not thread-safe: the game uses it from its main thread.
class PlainStore {
public:
  // Opens (or creates) the store file `<dir>/prefs.dat` (dir created if missing, mode 0700).
  // Returns false with a message when the folder can't be made or a file can't be read; a damaged file is
  // NOT an error for the caller (see above).
  bool Open(const std::filesystem::path& dir, std::string* error = nullptr);
  bool IsOpen() const;
  const std::filesystem::path& Directory() const;
  bool HasKey(std::string_view key) const;
  std::string GetString(std::string_view key, std::string_view def = "") const;  // missing -> def
  int GetInt(std::string_view key, int def = 0) const;
  float GetFloat(std::string_view key, float def = 0.f) const;
  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Writes the store to disk; a no-op returning true when nothing changed. False (with a message) when the
  // store is not open or the write failed; the changes then stay in memory for the next try.
  bool Flush(std::string* error = nullptr);
  bool Dirty() const;
  // Writes the store as it stands in memory to <dir>/prefs.dat.corrupt-<n> (the smallest free n) and
  // returns that path; empty with a message when it can't. For a layer above that finds the content
  // damaged though the file itself verifies: what it drops stays on disk.
  std::filesystem::path KeepCopyAside(std::string* error = nullptr) const;
  // For tests of crash safety: called between writing+fsync of the temporary file and the rename.
  // If it throws, Flush stops right there, as a crash would (the temporary file is left behind and
  // prefs.dat is untouched), and returns false; the exception does not leave Flush.
  std::function<void()> testHookBeforeRename;
  std::vector<std::string> Keys() const;  // sorted, for tools/tests

private:
  enum class Type : char { Text = 's', Int = 'i', Real = 'f' };
  struct Value {
    Type type = Type::Text;
    std::string text;  // the text itself, or the decimal form of a number
    bool operator==(const Value&) const = default;
  };
  using Map = std::map<std::string, Value, std::less<>>;

  void Set(std::string_view key, Value value);
  const Value* Find(std::string_view key) const;
  enum class Load { Ok, Missing, Damaged, Unreadable };
  static Load LoadFile(const std::filesystem::path& file, Map& out, std::string& message);
  static std::string Serialize(const Map& entries);
  static bool Parse(std::string_view bytes, Map& out, PrefsError& error);

  std::filesystem::path dir_;
  Map entries_;
  bool open_ = false;
  bool dirty_ = false;
};

}  // namespace plat
